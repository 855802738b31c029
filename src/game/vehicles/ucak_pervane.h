#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/vehicles/ucak_cont.h"

namespace bd::game {

// The plane's propeller: it spins about its own z axis by a fixed step each frame while the
// plane's controller is switched on, and stands still while the plane is parked.
class UcakPervane : public Component {
 public:
  static void describe(TypeBuilder<UcakPervane>& type);

  float hiz = 0.0f;  // in steps of 5 degrees a frame
  Ref<game::UcakCont> UcakCont;

  void onFrame() override;
};

}  // namespace bd::game

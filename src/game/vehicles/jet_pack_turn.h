#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/vehicles/jet_pack.h"

namespace bd::game {

// Turns the jetpack about the vertical axis at a steady rate while its turn buttons hold the
// input axis off centre, and only while the pack flies: the parked pack stays as it stands
// while the walking player uses the same axis.
class JetPackTurn : public Component {
 public:
  static void describe(TypeBuilder<JetPackTurn>& type);

  Ref<JetPack> pack;
  std::string axis = "Horizontal";
  float turnSpeed = 90.0f;  // degrees a second; positive turns to the right

  void onFrame() override;
};

}  // namespace bd::game

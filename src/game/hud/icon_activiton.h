#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace bd::game {

// Shows one of its icons at a time: a random one at the start, then the next one on each press.
class IconActiviton : public Component {
 public:
  std::vector<Ref<GameObject>> icons;
  int32_t index = 0;  // the icon the last press showed; the random first pick does not move it
  float time = 0.0f;

  static void describe(TypeBuilder<IconActiviton>& type);
  void onStart() override;
  void hitButton();
};

}  // namespace bd::game

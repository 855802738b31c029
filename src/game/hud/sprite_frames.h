#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets.h"

namespace bd::game {

// k / 10 as the float literal 0.k would read, so the clock's thresholds compare exactly.
inline float tenths(int k) {
  return static_cast<float>(k) / 10.0f;
}

// Shows sprites[frame] on the image. A missing image or frame leaves the image as it is, so a
// scene with too few frames stalls the animation instead of failing.
void showFrame(const Ref<ui::Image>& image, const std::vector<std::string>& sprites, int frame);

// One warning when the animator starts, naming the object whose sprite list is short or whose
// image is missing.
void warnIfShort(const GameObject& object, std::string_view animator,
                 const std::vector<std::string>& sprites, size_t needed);

}  // namespace bd::game

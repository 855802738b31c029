/*
 * Replaces the renderer's material with the one at the position that the pressed color operation
 * passes on.
 */
#include "game/front_end/custom_color.h"

#include "engine/core/type_builder.h"

namespace bd::game {

void CustomColor::describe(TypeBuilder<CustomColor>& type) {
  type.field("car", &CustomColor::car)
      .field("rend", &CustomColor::rend)
      .operation("color1", &CustomColor::color1)
      .operation("color2", &CustomColor::color2)
      .operation("color3", &CustomColor::color3)
      .operation("color4", &CustomColor::color4)
      .operation("color5", &CustomColor::color5)
      .operation("color6", &CustomColor::color6)
      .operation("color7", &CustomColor::color7);
}

void CustomColor::paint(size_t index) {
  // With four materials, color5 asks for index 4 and leaves the paint as it is.
  if (rend && index < color.size()) {
    rend->material = color[index];
  }
}

}  // namespace bd::game

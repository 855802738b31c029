#include "game/front_end/custom_color.h"

namespace bd::game {

void CustomColor::paint(size_t index) {
  if (rend && index < color.size()) {
    rend->material = color[index];
  }
}

}  // namespace bd::game

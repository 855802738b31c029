/*
 * Counts presses of play and shows the rate prompt at every `contToRate`-th one, unless `rateOff`
 * is set.
 */
#include "game/front_end/rate_manager.h"

#include <spdlog/spdlog.h>

#include <limits>

#include "engine/core/type_builder.h"

namespace bd::game {

void RateManager::describe(TypeBuilder<RateManager>& type) {
  type.field<bool>("dontDestroy", &RateManager::dontDestroy)
      .field("rateBox", &RateManager::rateBox)
      .field("contToRate", &RateManager::contToRate)
      .field("playCount", &RateManager::playCount)
      .field("rateOff", &RateManager::rateOff)
      .operation("ClickPlay", &RateManager::ClickPlay);
}

void RateManager::ClickPlay() {
  // Stops at the largest int, since overflowing a signed int is undefined.
  if (playCount < std::numeric_limits<int>::max()) {
    ++playCount;
  }
  // The test for zero must stay ahead of the remainder, which would divide by it. With 3, presses
  // 3, 6 and 9 show the prompt.
  if (contToRate <= 0 || rateOff || playCount % contToRate != 0) {
    return;
  }
  if (rateBox) {
    rateBox->gameObject().setActive(true);
  } else {
    spdlog::warn("the rate prompt is gone; it cannot be shown");
  }
}

}  // namespace bd::game

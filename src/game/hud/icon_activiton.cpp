/*
 * Hides and shows a list of icon objects, tolerating empty entries and positions outside the list.
 * The start pick leaves `index` alone, so the first press goes on from the scene's value and not
 * from the random icon.
 */
#include "game/hud/icon_activiton.h"

#include <spdlog/spdlog.h>

#include "engine/core/type_builder.h"
#include "engine/runtime/engine.h"

namespace bd::game {

void IconActiviton::describe(TypeBuilder<IconActiviton>& type) {
  type.field("icons", &IconActiviton::icons)
      .field("index", &IconActiviton::index)
      .field("time", &IconActiviton::time)
      .operation("hitButton", &IconActiviton::hitButton);
}

namespace {

void setShown(const std::vector<Ref<GameObject>>& icons, int32_t at, bool shown) {
  if (at < 0 || static_cast<size_t>(at) >= icons.size() || !icons[static_cast<size_t>(at)]) {
    return;
  }
  icons[static_cast<size_t>(at)]->setActive(shown);
}

}  // namespace

void IconActiviton::onStart() {
  const auto count = static_cast<int32_t>(icons.size());
  if (count == 0) {
    spdlog::warn("IconActiviton on '{}' has no icons to show", gameObject().name());
    return;
  }
  setShown(icons, engine().random().range(0, count), true);
}

// With 3 icons and `index` at 0, successive presses show 1, 2 and then 0.
void IconActiviton::hitButton() {
  const auto count = static_cast<int32_t>(icons.size());
  for (int32_t i = 0; i < count; ++i) {
    setShown(icons, i, false);
  }
  // Compared before adding, so an index the scene set at the top of the range cannot overflow.
  index = index >= count - 1 ? 0 : index + 1;
  // A negative scene value climbs by one per press; until it reaches 0, a press leaves the icons
  // hidden.
  if (index < 0) {
    spdlog::warn("IconActiviton on '{}': index {} names no icon", gameObject().name(), index);
  }
  setShown(icons, index, true);
}

}  // namespace bd::game

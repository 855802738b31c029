/*
 * Remembers each car's paint under its own numbered key, stored one higher than the paint's index
 * so that 0 means no choice.
 */
#include "game/state/car_paint_choice.h"

#include "engine/prefs/pref_store.h"

namespace bd::game {

std::string carPaintKey(size_t carIndex) {
  return "CarPaint" + std::to_string(carIndex);
}

std::optional<size_t> storedPaint(const prefs::PrefStore& store, size_t carIndex,
                                  size_t paintCount) {
  const int swatch = store.getInt(carPaintKey(carIndex));
  // With five paints, 1 to 5 give 0 to 4.
  if (swatch < 1 || static_cast<size_t>(swatch) > paintCount) {
    return std::nullopt;
  }
  return static_cast<size_t>(swatch) - 1;
}

void storePaint(prefs::PrefStore& store, size_t carIndex, size_t paintIndex) {
  store.setInt(carPaintKey(carIndex), static_cast<int>(paintIndex) + 1);
}

}  // namespace bd::game

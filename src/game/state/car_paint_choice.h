#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace bd::prefs {
class PrefStore;
}

namespace bd::game {

// The saved game keeps the paint picked for a car in the selection under "CarPaint" followed by
// the car's index ("CarPaint0" to "CarPaint7"): the number of its swatch, 1 for the first (the
// operation color1) up to the number of swatches. Absent, or holding any other value, the car
// keeps its own paint. Saved games rely on this spelling: never change it.
std::string carPaintKey(size_t carIndex);

// The paint kept for car `carIndex`, as an index into a list of `paintCount` paints, or nullopt
// when the car keeps its own.
std::optional<size_t> storedPaint(const prefs::PrefStore& store, size_t carIndex,
                                  size_t paintCount);
void storePaint(prefs::PrefStore& store, size_t carIndex, size_t paintIndex);

}  // namespace bd::game

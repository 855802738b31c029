#pragma once

#include <cstddef>

// How many characters and how many cars the game has. The saved game keeps the chosen one of
// each as an index below these; the selection menu, the shop and the city list them in that order.
namespace bd::game {

inline constexpr size_t kCharacterCount = 8;
inline constexpr size_t kCarCount = 8;

}  // namespace bd::game

#pragma once

#include <array>
#include <cstddef>
#include <string>

// How many characters and how many cars the game has. The saved game keeps the chosen one of
// each as an index below these; the selection menu, the shop and the city list them in that order.
namespace bd::game {

inline constexpr size_t kCharacterCount = 8;
inline constexpr size_t kCarCount = 8;

// How the saved game records that the player owns a character or a car, and what it costs.
struct RosterEntry {
  std::string key;  // empty: always owned
  int price = 0;    // 0: not for sale
};

// The ownership of the characters and the cars by index, as the scenes read it from the game's
// tables and hand it to the components that sell them. Entry 0's key says whether the free
// character or car may be chosen.
struct Roster {
  std::array<RosterEntry, kCharacterCount> characters{};
  std::array<RosterEntry, kCarCount> cars{};
};

}  // namespace bd::game

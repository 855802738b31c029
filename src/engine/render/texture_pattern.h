#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace bd::render {

// The small textures a material can pick by name. Index 0 is the plain colour.
inline constexpr std::string_view kPatternNames[] = {"",        "asphalt", "brick",
                                                     "windows", "grass",   "checker"};
inline constexpr int kPatternCount = static_cast<int>(std::size(kPatternNames));

// 0 (plain) for a name that is not in the list.
int patternIndexOf(std::string_view materialName);

// A square RGBA picture, rows from the bottom, that tiles seamlessly and is multiplied with the
// material colour, so most of it is near white.
struct Pattern {
  int size = 0;
  std::vector<uint8_t> rgba;
  float metresPerTile = 1.0f;  // how much of the surface one copy covers
};

// Made from fixed noise, not the game's random generator, so drawing never changes a run.
Pattern makePattern(int index);

// The next smaller mipmap level: half the side, each texel the rounded mean of the two by two it
// covers, as a driver's own mipmaps are made. A picture of one texel stays as it is.
Pattern halved(const Pattern& pattern);

}  // namespace bd::render

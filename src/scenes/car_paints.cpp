/*
 * Turns a constant table of colours into named materials and builds a fresh list on each call, so
 * a caller may change its own copy freely.
 */
#include "scenes/car_paints.h"

#include <array>
#include <string>

namespace bd::scenes {

namespace {

constexpr std::array<Vec3, 7> kPaints = {{{0.85f, 0.15f, 0.1f},
                                          {0.1f, 0.3f, 0.85f},
                                          {0.1f, 0.7f, 0.3f},
                                          {0.95f, 0.8f, 0.1f},
                                          {0.9f, 0.9f, 0.9f},
                                          {0.1f, 0.1f, 0.1f},
                                          {0.6f, 0.2f, 0.7f}}};

}  // namespace

std::vector<render::Material> carPaints() {
  std::vector<render::Material> paints;
  for (size_t i = 0; i < kPaints.size(); ++i) {
    // Names count from one and places from zero: place 0 is "paint1", place 6 is "paint7".
    paints.push_back({"paint" + std::to_string(i + 1), kPaints[i]});
  }
  return paints;
}

}  // namespace bd::scenes

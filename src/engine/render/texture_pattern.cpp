/*
 * Paints small square patterns texel by texel, finds them by name or index and halves them for
 * mipmaps. Each maker gives a Painter a function from texel to colour, and the Painter turns the
 * colours into bytes. A pattern's position in kPatternNames is also its position in kMakers, so a
 * new one goes into both at the same place. The noise depends only on the texel and a salt, so an
 * index gives the same picture every time.
 */
#include "engine/render/texture_pattern.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace bd::render {
namespace {

constexpr int kPatternSize = 64;

// A fixed hash of the texel, in [0, 1).
float noise(int x, int y, uint32_t salt) {
  // Unsigned arithmetic wraps without harm here. The shifts bring high bits down into the 16 that
  // are kept, and the largest result is 65535 / 65536, just under 1.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               salt * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffu) / 65536.0f;
}

class Painter {
 public:
  explicit Painter(float metresPerTile) {
    pattern_.size = kPatternSize;
    pattern_.metresPerTile = metresPerTile;
    // Filling with 255 also makes the picture opaque, since set writes only the three colour
    // channels.
    pattern_.rgba.assign(static_cast<size_t>(kPatternSize * kPatternSize * 4), 255);
  }
  void set(int x, int y, Vec3 colour) {
    const size_t at = static_cast<size_t>((y * kPatternSize + x) * 4);
    for (int c = 0; c < 3; ++c) {
      pattern_.rgba[at + static_cast<size_t>(c)] =
          static_cast<uint8_t>(std::lround(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f));
    }
  }
  template <class Colour>
  Pattern paint(Colour colourAt) {
    for (int y = 0; y < kPatternSize; ++y) {
      for (int x = 0; x < kPatternSize; ++x) {
        set(x, y, colourAt(x, y));
      }
    }
    // Moves the picture out, so a Painter is good for one paint only.
    return std::move(pattern_);
  }

 private:
  Pattern pattern_;
};

Pattern asphalt() {
  return Painter(4.0f).paint([](int x, int y) {
    const float grit = 0.8f + 0.15f * noise(x, y, 1);
    // About three texels in a hundred get a speck. Grit of up to 0.95 plus 0.15 can pass 1, which
    // set clamps.
    const float speck = noise(x, y, 2) > 0.97f ? 0.15f : 0.0f;
    return Vec3(grit + speck);
  });
}

// Four courses of bricks per tile, every other one shifted by half a brick.
Pattern brick() {
  return Painter(1.0f).paint([](int x, int y) {
    constexpr int kCourse = kPatternSize / 4;
    constexpr int kBrick = kPatternSize / 2;
    const int course = y / kCourse;
    // Bricks are 32 texels long and courses 16 high. Odd courses add 16, so their upright joints
    // lie at x = 16 and 48 instead of 0 and 32. Two whole bricks and four courses fit the tile, so
    // the bond carries on across its edges.
    const int along = (x + (course % 2) * kBrick / 2) % kBrick;
    if (y % kCourse < 2 || along < 2) {
      return Vec3(0.9f);  // mortar
    }
    // The shade holds for runs of four texels and the course's full height, and the right half of
    // the tile reads the noise 7 columns further on.
    const float shade = 0.75f + 0.2f * noise(along / 4 + x / kBrick * 7, course, 3);
    return Vec3(shade, shade * 0.55f, shade * 0.45f);
  });
}

// One storey and one window per tile: wall around a bluish pane.
Pattern windows() {
  return Painter(3.0f).paint([](int x, int y) {
    const bool pane = x >= 14 && x < 50 && y >= 16 && y < 52;
    if (!pane) {
      return Vec3(0.95f - 0.05f * noise(x, y, 4));
    }
    const bool frame = x == 14 || x == 49 || x == 32 || y == 16 || y == 51;
    // The pane lightens as y grows: row 17 adds about 0.003 and row 50 about 0.094.
    return frame ? Vec3(0.35f)
                 : Vec3(0.35f, 0.45f, 0.6f) + 0.1f * static_cast<float>(y - 16) / 36.0f;
  });
}

Pattern grass() {
  return Painter(2.0f).paint([](int x, int y) {
    const float blade = 0.75f + 0.25f * noise(x, y, 5);
    return Vec3(blade * 0.9f, blade, blade * 0.85f);
  });
}

// Two by two squares, one metre each.
Pattern checker() {
  return Painter(2.0f).paint([](int x, int y) {
    const bool light = ((x / (kPatternSize / 2)) + (y / (kPatternSize / 2))) % 2 == 0;
    return light ? Vec3(1.0f) : Vec3(0.55f);
  });
}

Pattern plain() {
  return Painter(1.0f).paint([](int, int) { return Vec3(1.0f); });
}

// In the order of kPatternNames.
constexpr Pattern (*kMakers[])() = {plain, asphalt, brick, windows, grass, checker};
// Catches a missing maker, but not two in the wrong order.
static_assert(std::size(kMakers) == kPatternCount);

}  // namespace

int patternIndexOf(std::string_view materialName) {
  for (int i = 1; i < kPatternCount; ++i) {
    if (kPatternNames[i] == materialName) {
      return i;
    }
  }
  return 0;
}

Pattern makePattern(int index) {
  if (index <= 0 || index >= kPatternCount) {
    return plain();
  }
  return kMakers[index]();
}

// Each call gives one level, so a side of 64 takes six calls to reach 1. An odd side loses its
// last row and column: 5 becomes 2, read from texels 0 to 3. metresPerTile is kept, as the smaller
// picture covers the same surface.
Pattern halved(const Pattern& pattern) {
  if (pattern.size <= 1) {
    return pattern;
  }
  const int from = pattern.size;
  Pattern half;
  half.size = from / 2;
  half.metresPerTile = pattern.metresPerTile;
  half.rgba.resize(static_cast<size_t>(half.size * half.size * 4));
  auto at = [from](int x, int y, int c) { return static_cast<size_t>((y * from + x) * 4 + c); };
  for (int y = 0; y < half.size; ++y) {
    for (int x = 0; x < half.size; ++x) {
      for (int c = 0; c < 4; ++c) {
        const int sum = pattern.rgba[at(2 * x, 2 * y, c)] + pattern.rgba[at(2 * x + 1, 2 * y, c)] +
                        pattern.rgba[at(2 * x, 2 * y + 1, c)] +
                        pattern.rgba[at(2 * x + 1, 2 * y + 1, c)];
        // Adding 2 rounds to the nearest: a sum of 2 gives 1, and four texels of 255 give 1022 / 4
        // = 255, which still fits a byte.
        half.rgba[static_cast<size_t>((y * half.size + x) * 4 + c)] =
            static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace bd::render

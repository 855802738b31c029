/*
 * Paints the menu's city backdrop and the loading backdrop, working out a colour for each pixel by
 * formula instead of loading a picture. Each painter first draws up its rows of buildings as plain
 * lists, then asks for every pixel which building covers it, and paints sky or glow where none
 * does. Positions are fractions of the picture with y growing upwards, and are turned back into
 * pixels where a detail must keep its size or shape. All the variety comes from one hash of an
 * index and a salt, so no state is kept between calls.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "scenes/art/painters.h"

namespace bd::scenes::art {

using namespace render;

namespace {

// A fixed pseudo-random number in 0..1 for an index, so the skyline is the same every run.
float hash01(uint32_t index, uint32_t salt) {
  uint32_t h = index * 0x9E3779B1u ^ (salt + 0x7F4A7C15u);
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  // Only the low 24 bits are kept because a float holds every 24-bit integer exactly. The result
  // can therefore be 0 but stays below 1, where a full 32-bit value could round up to 1.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

// A block of the skyline in fractions of the picture: left, right and roof height.
struct Block {
  float left;
  float right;
  float top;
  uint32_t index;
};

// Lays blocks from just off the left edge until the right edge is passed. With narrowest 0.05 the
// widths run from 0.05 to 0.13 and the gaps up to 0.0125. The value narrowest must be above zero,
// or x would not advance and the loop would not end. Salts salt to salt + 2 are used up here, so
// rows meant to differ need salts at least three apart.
std::vector<Block> skyline(uint32_t salt, float lowest, float highest, float narrowest) {
  std::vector<Block> blocks;
  float x = -0.02f;
  for (uint32_t i = 0; x < 1.0f; ++i) {
    const float width = narrowest + hash01(i, salt) * narrowest * 1.6f;
    const float top = lowest + hash01(i, salt + 1) * (highest - lowest);
    blocks.push_back({x, x + width, top, i});
    x += width + hash01(i, salt + 2) * narrowest * 0.25f;
  }
  return blocks;
}

// Null means open sky: a gap between blocks or a point above the roof. The right edge is
// exclusive, so two touching blocks never both claim a point. The pointer leads into the caller's
// vector and is good only as long as that is.
const Block* blockAt(const std::vector<Block>& blocks, Vec2 at) {
  for (const Block& b : blocks) {
    if (at.x >= b.left && at.x < b.right && at.y <= b.top) {
      return &b;
    }
  }
  return nullptr;
}

struct Palette {
  Rgba skyTop;
  Rgba horizon;
  Rgba farBlocks;
  Rgba nearBlocks;
  Rgba window;
  float litShare;  // how many windows are lit
};

Palette paletteOf(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Dusk:
      return {{0.24f, 0.16f, 0.42f, 1}, {0.99f, 0.58f, 0.30f, 1}, {0.42f, 0.26f, 0.38f, 1},
              {0.17f, 0.11f, 0.2f, 1},  {1.0f, 0.8f, 0.45f, 1},   0.35f};
    case TimeOfDay::Night:
      return {{0.01f, 0.02f, 0.08f, 1}, {0.08f, 0.11f, 0.26f, 1}, {0.07f, 0.08f, 0.15f, 1},
              {0.02f, 0.02f, 0.05f, 1}, {1.0f, 0.86f, 0.4f, 1},   0.55f};
    case TimeOfDay::Day:
      break;
  }
  // Day leaves the switch to end here. Its litShare of 0 lights no window, since no hash is below
  // 0.
  return {{0.22f, 0.52f, 0.92f, 1}, {0.78f, 0.9f, 0.99f, 1},  {0.6f, 0.7f, 0.82f, 1},
          {0.33f, 0.4f, 0.5f, 1},   {0.62f, 0.78f, 0.92f, 1}, 0.0f};
}

// Windows in rows and columns on a near block; at night some of them are lit.
Rgba facade(const Block& block, Vec2 at, Vec2 pixels, const Palette& palette) {
  // Measured in pixels, so windows keep their size on any canvas. At column 13 and 20 down from
  // the roof the remainders are 4 and 9, past the 3 and 5 pixels of wall, so the point is glass.
  const float column = (at.x - block.left) * pixels.x;
  const float floorFromTop = (block.top - at.y) * pixels.y;
  const bool inWindow = std::fmod(column, 9.0f) > 3.0f && std::fmod(floorFromTop, 11.0f) > 5.0f &&
                        floorFromTop > 6.0f && column > 2.0f &&
                        (block.right - at.x) * pixels.x > 3.0f;
  if (!inWindow) {
    return palette.nearBlocks;
  }
  // Every pixel of one window gets the same number, so a window is lit or dark as a whole.
  const auto cell = static_cast<uint32_t>(column / 9.0f) * 97u +
                    static_cast<uint32_t>(floorFromTop / 11.0f) * 13u + block.index * 1009u;
  const bool lit = hash01(cell, 7) < palette.litShare;
  return lit ? palette.window : mix(palette.nearBlocks, palette.window, 0.25f);
}

Rgba sky(Vec2 at, Vec2 pixels, TimeOfDay time, const Palette& palette) {
  Rgba colour = mix(palette.horizon, palette.skyTop, (at.y - 0.2f) / 0.8f);
  const Vec2 p = at * pixels;
  if (time == TimeOfDay::Day) {
    // The disc is measured in pixels, with its radius taken from the height, so it stays round
    // when the canvas is not square.
    const float sun = coverageOf(circleDistance(p, Vec2(0.8f, 0.78f) * pixels, pixels.y * 0.07f));
    colour = mix(colour, {1.0f, 0.97f, 0.75f, 1}, sun);
  } else if (time == TimeOfDay::Dusk) {
    const float sun = coverageOf(circleDistance(p, Vec2(0.3f, 0.3f) * pixels, pixels.y * 0.12f));
    colour = mix(colour, {1.0f, 0.72f, 0.35f, 1}, sun);
  } else {
    const float moon = coverageOf(circleDistance(p, Vec2(0.78f, 0.8f) * pixels, pixels.y * 0.055f));
    colour = mix(colour, {0.95f, 0.95f, 0.88f, 1}, moon);
    // Stars sit in the corners of a 6-pixel grid; the threshold lets about 15 cells in 1000 have
    // one.
    const auto cell = static_cast<uint32_t>(p.x / 6.0f) * 7919u + static_cast<uint32_t>(p.y / 6.0f);
    const bool cellCorner = std::fmod(p.x, 6.0f) < 1.5f && std::fmod(p.y, 6.0f) < 1.5f;
    if (at.y > 0.45f && cellCorner && hash01(cell, 3) > 0.985f) {
      colour = mix(colour, {1, 1, 1, 1}, 0.8f);
    }
  }
  return colour;
}

}  // namespace

void cityMenu(PixelCanvas& canvas, TimeOfDay time) {
  const Palette palette = paletteOf(time);
  const std::vector<Block> far = skyline(11, 0.32f, 0.62f, 0.05f);
  const std::vector<Block> near = skyline(23, 0.16f, 0.48f, 0.07f);
  const Vec2 pixels = canvas.size();
  canvas.paint([&](Vec2 p, float& coverage) {
    coverage = 1.0f;
    const Vec2 at = p / pixels;
    // The near row is asked first so that it hides the far one, whose roofs may reach 0.62 against
    // 0.48 and so show above it.
    if (const Block* front = blockAt(near, at)) {
      return facade(*front, at, pixels, palette);
    }
    if (blockAt(far, at) != nullptr) {
      return palette.farBlocks;
    }
    return sky(at, pixels, time, palette);
  });
}

void loadingBackground(PixelCanvas& canvas) {
  const std::vector<Block> far = skyline(31, 0.2f, 0.42f, 0.06f);
  const Vec2 pixels = canvas.size();
  canvas.paint([&](Vec2 p, float& coverage) {
    coverage = 1.0f;
    const Vec2 at = p / pixels;
    if (blockAt(far, at) != nullptr) {
      return Rgba{0.09f, 0.11f, 0.17f, 1};
    }
    // Full at the centre and gone about 0.71 away; at a distance of 0.25 it is 0.65. Distances are
    // in fractions, so the glow stretches with the canvas.
    const float glow = 1.0f - std::min(glm::length(at - Vec2(0.5f, 0.35f)) * 1.4f, 1.0f);
    return mix({0.05f, 0.06f, 0.1f, 1}, {0.2f, 0.26f, 0.4f, 1}, glow);
  });
}

}  // namespace bd::scenes::art

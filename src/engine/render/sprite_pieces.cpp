#include "engine/render/sprite_pieces.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace bd::render {

namespace {

// An inner part left out or drawn flat must be at least this share of the area it is cut from:
// each cut adds quads and edges, which cost more than a sliver saves.
constexpr int kLeastInnerShare = 8;

// Which pixels of an area pass a test, a row after another.
struct Mask {
  AtlasArea area;
  std::vector<uint8_t> on;
  bool at(int x, int y) const {
    return on[static_cast<size_t>(y - area.y) * static_cast<size_t>(area.width) +
              static_cast<size_t>(x - area.x)] != 0;
  }
};

class SpritePixels {
 public:
  SpritePixels(const std::vector<uint8_t>& rgba, int width, int height)
      : rgba_(rgba), width_(width), height_(height) {}

  uint32_t at(int x, int y) const {
    const int cx = std::clamp(x, 0, width_ - 1);
    const int cy = std::clamp(y, 0, height_ - 1);
    uint32_t value = 0;
    std::memcpy(
        &value,
        &rgba_[(static_cast<size_t>(cy) * static_cast<size_t>(width_) + static_cast<size_t>(cx)) *
               4],
        4);
    return value;
  }
  uint8_t alphaAt(int x, int y) const {
    const int cx = std::clamp(x, 0, width_ - 1);
    const int cy = std::clamp(y, 0, height_ - 1);
    return rgba_[(static_cast<size_t>(cy) * static_cast<size_t>(width_) + static_cast<size_t>(cx)) *
                     4 +
                 3];
  }
  // Whether the pixel and its eight neighbours (the sprite's edge pixels repeat beyond it, as
  // the atlas's padding does) are all see-through.
  bool clearAround(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (alphaAt(x + dx, y + dy) != 0) {
          return false;
        }
      }
    }
    return true;
  }
  // Whether the pixel and its eight neighbours are all the same colour.
  bool sameAround(int x, int y) const {
    const uint32_t value = at(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (at(x + dx, y + dy) != value) {
          return false;
        }
      }
    }
    return true;
  }

 private:
  const std::vector<uint8_t>& rgba_;
  int width_;
  int height_;
};

template <typename Test>
Mask maskOf(const AtlasArea& area, Test test) {
  Mask mask{area, std::vector<uint8_t>(static_cast<size_t>(area.width) *
                                       static_cast<size_t>(area.height))};
  size_t at = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      mask.on[at++] = test(x, y) ? 1 : 0;
    }
  }
  return mask;
}

int areaOf(const AtlasArea& a) {
  return a.width * a.height;
}

// The smallest rectangle of `within` holding every pixel the mask leaves off; empty when none.
AtlasArea boundsOfOff(const Mask& mask, const AtlasArea& within) {
  int x0 = within.x + within.width;
  int y0 = within.y + within.height;
  int x1 = within.x;
  int y1 = within.y;
  for (int y = within.y; y < within.y + within.height; ++y) {
    for (int x = within.x; x < within.x + within.width; ++x) {
      if (!mask.at(x, y)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
      }
    }
  }
  if (x1 <= x0 || y1 <= y0) {
    return {within.x, within.y, 0, 0};
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The largest rectangle of `within` whose every pixel the mask has on: per row, the heights of
// the runs of pixels on above it, and the widest rectangle under that outline.
AtlasArea largestOn(const Mask& mask, const AtlasArea& within) {
  std::vector<int> heights(static_cast<size_t>(within.width), 0);
  AtlasArea best{within.x, within.y, 0, 0};
  std::vector<int> rising;
  for (int y = within.y; y < within.y + within.height; ++y) {
    for (int i = 0; i < within.width; ++i) {
      heights[static_cast<size_t>(i)] =
          mask.at(within.x + i, y) ? heights[static_cast<size_t>(i)] + 1 : 0;
    }
    rising.clear();
    for (int i = 0; i <= within.width; ++i) {
      const int h = i < within.width ? heights[static_cast<size_t>(i)] : 0;
      while (!rising.empty() && heights[static_cast<size_t>(rising.back())] >= h) {
        const int top = heights[static_cast<size_t>(rising.back())];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (top * (i - left) > areaOf(best)) {
          best = {within.x + left, y - top + 1, i - left, top};
        }
      }
      rising.push_back(i);
    }
  }
  return best;
}

// The colour most of the pixels that could be drawn flat have, with how many have it.
uint32_t commonFlatColour(const Mask& flat, const SpritePixels& pixels, const AtlasArea& within) {
  std::map<uint32_t, int> counts;
  for (int y = within.y; y < within.y + within.height; ++y) {
    for (int x = within.x; x < within.x + within.width; ++x) {
      if (flat.at(x, y)) {
        ++counts[pixels.at(x, y)];
      }
    }
  }
  uint32_t common = 0;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) {
      common = colour;
      most = count;
    }
  }
  return common;
}

glm::vec4 colourOf(uint32_t packed) {
  uint8_t bytes[4];
  std::memcpy(bytes, &packed, 4);
  return glm::vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f;
}

// A band round a cut can itself hold a part to leave out or draw flat (the mini-map's frame has
// its arrow in the middle of its see-through window): cuts are looked for this deep.
constexpr int kDeepestCut = 3;

struct Masks {
  const SpritePixels& pixels;
  Mask clear;    // pixels that filter to see-through
  Mask flatAny;  // pixels that filter to their own colour, not see-through
};

void addPieces(const Masks& masks, const AtlasArea& area, int depth,
               std::vector<SpritePiece>& pieces);

// The parts of `outer` round `inner`, each trimmed to what shows of it and cut further.
void addBandsRound(const Masks& masks, const AtlasArea& outer, const AtlasArea& inner, int depth,
                   std::vector<SpritePiece>& pieces) {
  const int outerRight = outer.x + outer.width;
  const int outerBottom = outer.y + outer.height;
  const int innerRight = inner.x + inner.width;
  const int innerBottom = inner.y + inner.height;
  const AtlasArea bands[4] = {
      {outer.x, outer.y, outer.width, inner.y - outer.y},
      {outer.x, innerBottom, outer.width, outerBottom - innerBottom},
      {outer.x, inner.y, inner.x - outer.x, inner.height},
      {innerRight, inner.y, outerRight - innerRight, inner.height},
  };
  for (const AtlasArea& band : bands) {
    if (areaOf(band) > 0) {
      addPieces(masks, band, depth + 1, pieces);
    }
  }
}

// What shows of `area`: left out where it is all see-through, drawn flat where it is all one
// colour, when that part is big enough to be worth its cut; the rest from the atlas.
void addPieces(const Masks& masks, const AtlasArea& area, int depth,
               std::vector<SpritePiece>& pieces) {
  const AtlasArea shown = boundsOfOff(masks.clear, area);
  if (areaOf(shown) <= 0) {
    return;
  }
  if (depth >= kDeepestCut) {
    pieces.push_back({shown, false, {}});
    return;
  }
  const AtlasArea hole = largestOn(masks.clear, shown);
  const uint32_t common = commonFlatColour(masks.flatAny, masks.pixels, shown);
  const Mask flat = maskOf(shown, [&](int x, int y) {
    return masks.flatAny.at(x, y) && masks.pixels.at(x, y) == common;
  });
  const AtlasArea plain = largestOn(flat, shown);
  // Leaving a pixel out saves its read and its blend; drawing it flat only the read.
  const bool cutHole = 3 * areaOf(hole) >= 2 * areaOf(plain);
  const AtlasArea inner = cutHole ? hole : plain;
  if (kLeastInnerShare * areaOf(inner) < areaOf(shown)) {
    pieces.push_back({shown, false, {}});
    return;
  }
  addBandsRound(masks, shown, inner, depth, pieces);
  if (!cutHole) {
    pieces.push_back({inner, true, colourOf(common)});
  }
}

}  // namespace

std::vector<SpritePiece> piecesOf(const std::vector<uint8_t>& rgba, int width, int height,
                                  const AtlasArea& within) {
  if (areaOf(within) <= 0 ||
      rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return {};
  }
  const SpritePixels pixels(rgba, width, height);
  const Masks masks{pixels, maskOf(within, [&](int x, int y) { return pixels.clearAround(x, y); }),
                    maskOf(within, [&](int x, int y) {
                      return pixels.alphaAt(x, y) != 0 && pixels.sameAround(x, y);
                    })};
  std::vector<SpritePiece> pieces;
  addPieces(masks, within, 0, pieces);
  return pieces;
}

}  // namespace bd::render

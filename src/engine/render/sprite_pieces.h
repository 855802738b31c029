#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/atlas_pixels.h"

namespace bd::render {

// A part of a sprite worth drawing, in the sprite's own pixels (rows from the top). A software
// renderer pays for every pixel a quad covers, see-through or not, and reading the atlas is most
// of that price: so the see-through parts of a sprite are left out, and a part all of one colour
// is drawn in that colour without reading the atlas.
struct SpritePiece {
  AtlasArea area;
  bool flat = false;
  glm::vec4 colour{0.0f};  // of a flat piece: straight RGBA, 0..1
};

// The pieces of one rectangle of a sprite (a nine-slice's part, or the whole sprite), covering
// every pixel of it whose filtered colour is not fully see-through. Filtering reads a pixel's
// neighbours, so a pixel is left out, or drawn flat, only when its neighbours one pixel round are
// the same. `rgba` holds the sprite's pixels, `width` a row, top row first.
std::vector<SpritePiece> piecesOf(const std::vector<uint8_t>& rgba, int width, int height,
                                  const AtlasArea& within);

}  // namespace bd::render

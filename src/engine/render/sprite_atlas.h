#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace bd::render {

// Where a sprite sits in the atlas. Texture coordinates run from the atlas's first pixel row
// (v = 0) down, so the top left corner has the smaller v.
struct AtlasSprite {
  Vec2 uvTopLeft{0.0f};
  Vec2 uvBottomRight{0.0f};
  Vec2 size{0.0f};      // in pixels as made
  float border = 0.0f;  // nine-slice margin in pixels; 0 stretches the whole sprite
};

class SpriteRecipes;

// Every sprite of a set of recipes made and packed into one RGBA picture, top row first, ready to
// become a texture.
class SpriteAtlas {
 public:
  static SpriteAtlas build(const SpriteRecipes& recipes);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // The sprite of a name; a name not known gets the plain rounded rectangle.
  const AtlasSprite& find(std::string_view name) const;

 private:
  void place(std::string_view name, int x, int y, int w, int h, float border,
             const std::vector<uint8_t>& rgba);

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  std::map<std::string, AtlasSprite, std::less<>> sprites_;
};

}  // namespace bd::render

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/atlas_pixels.h"
#include "engine/render/sprite_pieces.h"
#include "engine/render/sprite_recipes.h"

namespace bd::render {

// Where a sprite sits in the atlas. Texture coordinates run from the atlas's first pixel row
// (v = 0) down, so the top left corner has the smaller v.
struct AtlasSprite {
  Vec2 uvTopLeft{0.0f};
  Vec2 uvBottomRight{0.0f};
  Vec2 size{0.0f};      // in pixels as made
  float border = 0.0f;  // nine-slice margin in pixels; 0 stretches the whole sprite
  // The pieces worth drawing of each rectangle the sprite is stretched by: the nine of a
  // nine-slice from the top left, a row after another, or the one of the whole sprite. Known once
  // it is painted; until then (or for a border that is not a whole number of pixels) none, and
  // the sprite is drawn whole.
  std::vector<std::vector<SpritePiece>> slices;
};

// Every sprite of a set of recipes packed into one RGBA picture, top row first, ready to become
// a texture. A sprite is painted either when the atlas is built or, in an atlas only laid out,
// the first time it is found or when waiting ones are painted ahead.
class SpriteAtlas {
 public:
  // Every sprite placed and painted now.
  static SpriteAtlas build(const SpriteRecipes& recipes);
  // Every sprite placed now and painted later: a first frame pays only for what it shows. The
  // recipes are copied, so ones added afterwards are not seen.
  static SpriteAtlas layOut(const SpriteRecipes& recipes);

  int width() const { return width_; }
  int height() const { return height_; }
  const AtlasPixels& pixels() const { return pixels_; }
  // The sprite of a name, painted now if it was waiting; a name not known gets the plain rounded
  // rectangle.
  const AtlasSprite& find(std::string_view name) const;

  // Paints waiting sprites, whole ones in the order of their recipes, until at least `pixels`
  // pixels are painted or none waits. True while some still wait.
  bool paintAhead(size_t pixels);
  size_t waitingCount() const { return waiting_.size(); }
  // The areas painted since the last call, padding included, which a texture made from the
  // pixels lacks; none when nothing was painted.
  std::vector<AtlasArea> takePaintedAreas();

 private:
  struct Waiting {
    SpriteRecipe recipe;
    int x = 0;
    int y = 0;
  };
  using WaitingList = std::map<std::string, Waiting, std::less<>>;

  void place(std::string_view name, int x, int y, const SpriteRecipe& recipe);
  size_t paint(WaitingList::iterator at) const;
  void copyIn(const Waiting& waiting, const std::vector<uint8_t>& rgba) const;

  int width_ = 0;
  int height_ = 0;
  // Painting fills in a sprite's pieces.
  mutable std::map<std::string, AtlasSprite, std::less<>> sprites_;
  // Painting on first use is a cache of what build() would have made: a const atlas still
  // paints what it is asked for.
  mutable AtlasPixels pixels_;
  mutable WaitingList waiting_;
  std::vector<std::string> paintOrder_;
  size_t nextAhead_ = 0;  // in paintOrder_; the ones before it are painted
  mutable std::vector<AtlasArea> painted_;
};

}  // namespace bd::render

#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/sprite_recipes.h"

namespace bd::render {

namespace {

// Wide enough for two menu pictures side by side.
constexpr int kAtlasWidth = 1040;
// Space around each sprite, filled with its edge pixels so that filtering never reaches a
// neighbour.
constexpr int kPadding = 2;

struct Slot {
  const SpriteRecipe* recipe;
  int x;
  int y;
};

// Shelves: the tallest sprites first, left to right, a new shelf when a row is full. The atlas is
// at least as wide as the widest sprite.
std::vector<Slot> packShelves(const SpriteRecipes& recipes, int atlasWidth, int& heightUsed) {
  std::vector<const SpriteRecipe*> order;
  for (const SpriteRecipe& recipe : recipes.all()) {
    order.push_back(&recipe);
  }
  std::stable_sort(order.begin(), order.end(), [](const SpriteRecipe* a, const SpriteRecipe* b) {
    return a->height > b->height;
  });
  std::vector<Slot> slots;
  int x = 0;
  int y = 0;
  int shelf = 0;
  for (const SpriteRecipe* recipe : order) {
    const int w = recipe->width + 2 * kPadding;
    const int h = recipe->height + 2 * kPadding;
    if (x > 0 && x + w > atlasWidth) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    slots.push_back({recipe, x + kPadding, y + kPadding});
    x += w;
    shelf = std::max(shelf, h);
  }
  heightUsed = y + shelf;
  return slots;
}

}  // namespace

SpriteAtlas SpriteAtlas::build(const SpriteRecipes& recipes) {
  int widest = 0;
  for (const SpriteRecipe& recipe : recipes.all()) {
    widest = std::max(widest, recipe.width + 2 * kPadding);
  }
  SpriteAtlas atlas;
  int heightUsed = 0;
  atlas.width_ = std::max(kAtlasWidth, widest);
  const std::vector<Slot> slots = packShelves(recipes, atlas.width_, heightUsed);
  atlas.height_ = heightUsed;
  atlas.pixels_.assign(static_cast<size_t>(atlas.width_) * static_cast<size_t>(atlas.height_) * 4,
                       0);
  for (const Slot& slot : slots) {
    const SpriteRecipe& recipe = *slot.recipe;
    atlas.place(recipe.name, slot.x, slot.y, recipe.width, recipe.height, recipe.border,
                recipes.paint(recipe.name, recipe.width, recipe.height));
  }
  return atlas;
}

void SpriteAtlas::place(std::string_view name, int x, int y, int w, int h, float border,
                        const std::vector<uint8_t>& rgba) {
  // Each atlas pixel in the padded slot copies the nearest sprite pixel.
  for (int ay = y - kPadding; ay < y + h + kPadding; ++ay) {
    const int sy = std::clamp(ay - y, 0, h - 1);
    for (int ax = x - kPadding; ax < x + w + kPadding; ++ax) {
      const int sx = std::clamp(ax - x, 0, w - 1);
      std::memcpy(
          &pixels_[(static_cast<size_t>(ay) * static_cast<size_t>(width_) +
                    static_cast<size_t>(ax)) *
                   4],
          &rgba[(static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)) * 4],
          4);
    }
  }
  const Vec2 atlasSize{static_cast<float>(width_), static_cast<float>(height_)};
  AtlasSprite sprite;
  sprite.uvTopLeft = Vec2(static_cast<float>(x), static_cast<float>(y)) / atlasSize;
  sprite.uvBottomRight = Vec2(static_cast<float>(x + w), static_cast<float>(y + h)) / atlasSize;
  sprite.size = {static_cast<float>(w), static_cast<float>(h)};
  sprite.border = border;
  sprites_[std::string(name)] = sprite;
}

const AtlasSprite& SpriteAtlas::find(std::string_view name) const {
  if (auto found = sprites_.find(name); found != sprites_.end()) {
    return found->second;
  }
  return sprites_.find(kDefaultSprite)->second;
}

}  // namespace bd::render

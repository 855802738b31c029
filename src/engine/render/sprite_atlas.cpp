/*
 * Packs sprites into one picture and paints them at once or bit by bit. layOut() fixes the atlas
 * size, gives each sprite its slot and leaves its recipe in waiting_. paint() later turns that
 * recipe into pixels, copies them in with their padding, cuts the sprite into pieces and takes it
 * off the waiting list. find() and paintAhead() both go through paint(), so a waiting sprite is
 * painted once, whichever comes first. Painted areas gather in painted_ until takePaintedAreas()
 * hands them over.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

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
    // A sprite may fill the row exactly: two that are 516 wide take 520 each with padding and
    // share a shelf of 1040. Testing x > 0 keeps a sprite at the start of a row from opening an
    // empty shelf.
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

// The rectangles a sprite is stretched by, in its pixels: three by three for a nine-slice whose
// border is a whole number of pixels and leaves a middle, else the whole sprite.
std::vector<AtlasArea> slicesOf(const SpriteRecipe& recipe) {
  const int w = recipe.width;
  const int h = recipe.height;
  const auto border = static_cast<int>(recipe.border);
  if (recipe.border <= 0.0f || static_cast<float>(border) != recipe.border || 2 * border >= w ||
      2 * border >= h) {
    return {{0, 0, w, h}};
  }
  // A 30 by 20 sprite with border 8 is cut at 0, 8, 22, 30 across and 0, 8, 12, 20 down, leaving a
  // middle of 14 by 4. With border 10 it would have no middle row and stay whole.
  const int xs[4] = {0, border, w - border, w};
  const int ys[4] = {0, border, h - border, h};
  std::vector<AtlasArea> slices;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      slices.push_back({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]});
    }
  }
  return slices;
}

}  // namespace

SpriteAtlas SpriteAtlas::layOut(const SpriteRecipes& recipes) {
  int widest = 0;
  for (const SpriteRecipe& recipe : recipes.all()) {
    widest = std::max(widest, recipe.width + 2 * kPadding);
  }
  SpriteAtlas atlas;
  int heightUsed = 0;
  atlas.width_ = std::max(kAtlasWidth, widest);
  // The slots point into the recipes, so they are good only during this call; place() copies what
  // is needed later. It also divides by the atlas size, so width and height must be set before it
  // runs.
  const std::vector<Slot> slots = packShelves(recipes, atlas.width_, heightUsed);
  atlas.height_ = heightUsed;
  atlas.pixels_.resize(static_cast<size_t>(atlas.width_) * static_cast<size_t>(atlas.height_) * 4);
  for (const Slot& slot : slots) {
    atlas.place(slot.recipe->name, slot.x, slot.y, *slot.recipe);
  }
  for (const SpriteRecipe& recipe : recipes.all()) {
    atlas.paintOrder_.push_back(recipe.name);
  }
  return atlas;
}

SpriteAtlas SpriteAtlas::build(const SpriteRecipes& recipes) {
  SpriteAtlas atlas = layOut(recipes);
  atlas.paintAhead(std::numeric_limits<size_t>::max());
  // A texture made from the finished atlas already holds every sprite, so no area is left to
  // report.
  atlas.painted_.clear();
  return atlas;
}

void SpriteAtlas::place(std::string_view name, int x, int y, const SpriteRecipe& recipe) {
  const Vec2 atlasSize{static_cast<float>(width_), static_cast<float>(height_)};
  const int w = recipe.width;
  const int h = recipe.height;
  AtlasSprite sprite;
  // The coordinates leave the padding out. In an atlas 1040 wide, a sprite 258 wide at x = 2 ends
  // at 260 / 1040 = 0.25.
  sprite.uvTopLeft = Vec2(static_cast<float>(x), static_cast<float>(y)) / atlasSize;
  sprite.uvBottomRight = Vec2(static_cast<float>(x + w), static_cast<float>(y + h)) / atlasSize;
  sprite.size = {static_cast<float>(w), static_cast<float>(h)};
  sprite.border = recipe.border;
  sprites_[std::string(name)] = sprite;
  waiting_[std::string(name)] = Waiting{recipe, x, y};
}

size_t SpriteAtlas::paint(WaitingList::iterator at) const {
  const Waiting& waiting = at->second;
  PixelCanvas canvas(waiting.recipe.width, waiting.recipe.height);
  waiting.recipe.paint(canvas);
  const std::vector<uint8_t> rgba = canvas.bytes();
  copyIn(waiting, rgba);
  // place() enters each name in both maps, so a waiting sprite is found here without a check.
  AtlasSprite& sprite = sprites_.find(at->first)->second;
  sprite.slices.clear();
  for (const AtlasArea& slice : slicesOf(waiting.recipe)) {
    sprite.slices.push_back(piecesOf(rgba, waiting.recipe.width, waiting.recipe.height, slice));
  }
  painted_.push_back({waiting.x - kPadding, waiting.y - kPadding,
                      waiting.recipe.width + 2 * kPadding, waiting.recipe.height + 2 * kPadding});
  // Counted before the erase, which destroys the recipe that waiting refers to. Padding is not
  // counted.
  const size_t pixels =
      static_cast<size_t>(waiting.recipe.width) * static_cast<size_t>(waiting.recipe.height);
  waiting_.erase(at);
  return pixels;
}

void SpriteAtlas::copyIn(const Waiting& waiting, const std::vector<uint8_t>& rgba) const {
  const int x = waiting.x;
  const int y = waiting.y;
  const int w = waiting.recipe.width;
  const int h = waiting.recipe.height;
  // Each atlas pixel in the padded slot copies the nearest sprite pixel.
  for (int ay = y - kPadding; ay < y + h + kPadding; ++ay) {
    const int sy = std::clamp(ay - y, 0, h - 1);
    for (int ax = x - kPadding; ax < x + w + kPadding; ++ax) {
      // For a sprite 10 wide at x = 100, columns 98 and 99 repeat its column 0, and 110 and 111
      // its column 9.
      const int sx = std::clamp(ax - x, 0, w - 1);
      std::memcpy(
          &pixels_[(static_cast<size_t>(ay) * static_cast<size_t>(width_) +
                    static_cast<size_t>(ax)) *
                   4],
          &rgba[(static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)) * 4],
          4);
    }
  }
}

const AtlasSprite& SpriteAtlas::find(std::string_view name) const {
  auto found = sprites_.find(name);
  if (found == sprites_.end()) {
    // The default sprite has to be among the recipes, as the result is used unchecked. The lookup
    // below goes by the name found, so an unknown name paints the default if that still waits.
    found = sprites_.find(kDefaultSprite);
  }
  if (auto waiting = waiting_.find(found->first); waiting != waiting_.end()) {
    paint(waiting);
  }
  return found->second;
}

bool SpriteAtlas::paintAhead(size_t pixels) {
  size_t done = 0;
  // The budget is tested between sprites, so the last one may overshoot it: with 1000 asked for,
  // two sprites of 900 are both painted. Those find() has already painted are passed over at no
  // cost.
  while (done < pixels && nextAhead_ < paintOrder_.size()) {
    if (auto waiting = waiting_.find(paintOrder_[nextAhead_]); waiting != waiting_.end()) {
      done += paint(waiting);
    }
    ++nextAhead_;
  }
  // Asks the waiting list and not nextAhead_, since find() may have painted the sprites still
  // ahead.
  return !waiting_.empty();
}

std::vector<AtlasArea> SpriteAtlas::takePaintedAreas() {
  return std::exchange(painted_, {});
}

}  // namespace bd::render

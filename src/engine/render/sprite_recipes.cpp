/*
 * Keeps the sprite recipes in one vector, searched by name from the front, and paints them on a
 * fresh canvas at a size the caller picks. What add lets in has a name, a painter and a makeable
 * size, so recipeOf and paint use a stored recipe without testing it again. Nothing is taken out
 * of the vector, so its first recipe stays the answer for unknown names.
 */
#include "engine/render/sprite_recipes.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/render/widget_sprites.h"

namespace bd::render {

namespace {

bool makeable(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxSpriteSide && height <= kMaxSpriteSide;
}

}  // namespace

SpriteRecipes::SpriteRecipes() {
  addWidgetSprites(*this);
}

bool SpriteRecipes::add(SpriteRecipe recipe) {
  if (recipe.name.empty() || !recipe.paint) {
    spdlog::warn("a sprite recipe needs a name and a painter; '{}' is left out", recipe.name);
    return false;
  }
  if (!makeable(recipe.width, recipe.height)) {
    spdlog::warn("the sprite '{}' cannot be made at {} x {} pixels; it is left out", recipe.name,
                 recipe.width, recipe.height);
    return false;
  }
  auto known = std::find_if(recipes_.begin(), recipes_.end(),
                            [&recipe](const SpriteRecipe& r) { return r.name == recipe.name; });
  if (known != recipes_.end()) {
    *known = std::move(recipe);
  } else {
    // Growing the vector may move its recipes, so a reference from recipeOf or all must not be
    // kept across an add.
    recipes_.push_back(std::move(recipe));
  }
  return true;
}

bool SpriteRecipes::knows(std::string_view name) const {
  return std::any_of(recipes_.begin(), recipes_.end(),
                     [name](const SpriteRecipe& r) { return r.name == name; });
}

const SpriteRecipe& SpriteRecipes::recipeOf(std::string_view name) const {
  for (const SpriteRecipe& recipe : recipes_) {
    if (recipe.name == name) {
      return recipe;
    }
  }
  // The constructor adds the default first, and a replacement keeps its place.
  return recipes_.front();
}

float SpriteRecipes::aspectOf(std::string_view sprite) const {
  const SpriteRecipe& recipe = recipeOf(sprite);
  return recipe.height > 0 ? static_cast<float>(recipe.width) / static_cast<float>(recipe.height)
                           : 1.0f;
}

std::vector<uint8_t> SpriteRecipes::paint(std::string_view name, int width, int height) const {
  // The size asked for need not be the recipe's own, so it is checked here as well, before a
  // canvas is made.
  if (!makeable(width, height)) {
    return {};
  }
  PixelCanvas canvas(width, height);
  recipeOf(name).paint(canvas);
  return canvas.bytes();
}

}  // namespace bd::render

#pragma once

namespace bd::render {

class SpriteRecipes;

// The default rounded frame and the pictures the engine's own widgets are drawn with.
void addWidgetSprites(SpriteRecipes& recipes);

}  // namespace bd::render

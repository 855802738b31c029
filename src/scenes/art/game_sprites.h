#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_recipes.h"

namespace bd::scenes::art {

// A sprite animation: its frames are named by the prefix and the frame number, from 0.
struct SpriteAnimation {
  std::string_view prefix;
  int frames;
};

inline constexpr SpriteAnimation kCoinSpin{"coin_spin_", 18};
inline constexpr SpriteAnimation kTapHint{"tap_hint_", 11};

std::string frameName(const SpriteAnimation& animation, int frame);
std::vector<std::string> frameNames(const SpriteAnimation& animation);

// The game's own pictures: the menus' frames, icons and backdrops and the city's controls and
// pickups, each under the name the scenes give their images.
void addGameSprites(render::SpriteRecipes& sprites);

}  // namespace bd::scenes::art

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_paint.h"
#include "engine/ui/sprite_sizes.h"

namespace bd::render {

// Fills the whole canvas it is given, at whatever size that is.
using SpritePainter = std::function<void(PixelCanvas&)>;

// How a named sprite is made at start-up: the size it is made at, its painter and, for frames
// that stretch, the margin kept unstretched (nine-slice) in pixels; 0 stretches the whole picture.
struct SpriteRecipe {
  std::string name;
  int width = 64;
  int height = 64;
  float border = 0.0f;
  SpritePainter paint;
};

// The name under which the plain rounded rectangle is kept, shown for any name not known.
inline constexpr std::string_view kDefaultSprite = "default";
// No sprite is ever made bigger than this a side, whatever is asked.
inline constexpr int kMaxSpriteSide = 4096;

// Every sprite the interface can show, by name. It starts with the engine's own: the default
// rounded frame and the pictures of the engine's widgets (the dropdown's caret, the slider's
// knob, the joystick, the steering wheel, the arrows of an axis button). A game adds its own
// before the interface is first drawn.
class SpriteRecipes : public ui::SpriteSizes {
 public:
  SpriteRecipes();

  // A recipe of a name already known replaces it, in its place. A recipe without a name or a
  // painter, or with a size that cannot be made, is refused with a message: false.
  bool add(SpriteRecipe recipe);
  bool knows(std::string_view name) const;
  // The recipe of a name, or the default sprite's when the name is not known.
  const SpriteRecipe& recipeOf(std::string_view name) const;
  float aspectOf(std::string_view sprite) const override;
  // In the order they were first added, the engine's own first.
  const std::vector<SpriteRecipe>& all() const { return recipes_; }

  // The pixels of a sprite, RGBA with 8 bits a channel, top row first; a name not known gets the
  // default sprite, white so that an image's colour tints it. Empty for a size that cannot be
  // made.
  std::vector<uint8_t> paint(std::string_view name, int width, int height) const;

 private:
  std::vector<SpriteRecipe> recipes_;
};

}  // namespace bd::render

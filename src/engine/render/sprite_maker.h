#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace bd::render {

// A sprite the game makes at start-up: its name, the size it is made at and, for frames that
// stretch, the margin kept unstretched (nine-slice) in pixels; 0 stretches the whole picture.
struct SpriteSpec {
  std::string_view name;
  int width;
  int height;
  float border;
};

// The name under which the plain rounded rectangle is kept, shown for any name not known.
inline constexpr std::string_view kDefaultSprite = "default";

std::span<const SpriteSpec> spriteSpecs();
bool isKnownSprite(std::string_view name);
// The spec of a name, or of the default sprite when the name is not known.
const SpriteSpec& specOf(std::string_view name);

// The pixels of a sprite, RGBA with 8 bits a channel, top row first; a name not known gets the
// plain rounded rectangle, white so that an image's colour tints it. Empty for an empty size.
std::vector<uint8_t> makeSprite(std::string_view name, int width, int height);

}  // namespace bd::render

/*
 * Paints sprites by name with makeSprite and inspects the raw bytes, four to a pixel with alpha
 * last. A name without a painter gives the fallback picture, so a test can tell that a name has
 * its own painter by comparing its pixels with those of a made-up name. The atlas test then packs
 * the sprites of spriteSpecs and checks that each one's place, size and centre pixel agree with
 * painting it directly.
 */
#include "engine/render/sprite_maker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_atlas.h"

namespace bd::render {
namespace {

// The names the scenes ask for; each must be drawn by a painter of its own.
const char* const kSceneSprites[] = {
    "button",
    "panel",
    "coin",
    "lock",
    "joystick_base",
    "joystick_knob",
    "wheel",
    "arrow_left",
    "arrow_right",
    "loading_bar",
    "menu_city_day",
    "menu_city_dusk",
    "menu_city_night",
    "loading_background",
};

// Summary of one picture, used to tell a real painting from an empty or one-coloured one.
struct Coverage {
  size_t opaque = 0;  // pixels with any alpha
  bool varied = false;
};

// Walks whole pixels only, so an empty buffer gives zero and false. Each channel is compared with
// the first pixel's, so varied turns true at the first difference and stays so.
Coverage coverageOf(const std::vector<uint8_t>& rgba) {
  Coverage c;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    c.opaque += rgba[i + 3] > 0 ? 1 : 0;
    for (size_t k = 0; k < 4; ++k) {
      c.varied = c.varied || rgba[i + k] != rgba[k];
    }
  }
  return c;
}

TEST(SpriteMaking, EverySceneSpriteIsMadeAtTheAskedSizeAndShowsSomething) {
  // The same size as the sprites below, so that an unequal result means another picture and not
  // just another length.
  const std::vector<uint8_t> fallback = makeSprite("no such sprite", 96, 48);
  for (const char* name : kSceneSprites) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(isKnownSprite(name));
    const std::vector<uint8_t> pixels = makeSprite(name, 96, 48);
    ASSERT_EQ(pixels.size(), 96u * 48u * 4u);
    const Coverage c = coverageOf(pixels);
    // Integer division makes the bound 460 of the 4608 pixels.
    EXPECT_GT(c.opaque, 96u * 48u / 10) << "a tenth of it at least is painted";
    EXPECT_TRUE(c.varied);
    EXPECT_NE(pixels, fallback) << "it has a painter of its own";
  }
}

TEST(SpriteMaking, UnknownNamesGetTheWhiteRoundedRectangle) {
  const std::vector<uint8_t> unknown = makeSprite("not_a_sprite", 64, 40);
  EXPECT_EQ(unknown, makeSprite(kDefaultSprite, 64, 40));
  EXPECT_EQ(unknown, makeSprite("", 64, 40));
  EXPECT_FALSE(isKnownSprite("not_a_sprite"));
  ASSERT_EQ(unknown.size(), 64u * 40u * 4u);
  // White and solid in the middle, so an image's colour tints it; clear in the corner.
  const size_t middle = (20u * 64u + 32u) * 4u;
  // Row 20, column 32 of a picture 64 wide: the offset is (20 * 64 + 32) * 4 = 5248, where red
  // starts.
  EXPECT_EQ(unknown[middle], 255);
  EXPECT_EQ(unknown[middle + 1], 255);
  EXPECT_EQ(unknown[middle + 2], 255);
  EXPECT_EQ(unknown[middle + 3], 255);
  EXPECT_EQ(unknown[3], 0);
  // The addresses are compared: an unknown name yields the default's own spec, not an equal copy.
  EXPECT_EQ(&specOf("not_a_sprite"), &specOf(kDefaultSprite));
}

// A zero, negative or far too large side gives an empty vector, while a single pixel is still a
// valid picture of four bytes.
TEST(SpriteMaking, SizesThatCannotBeMadeGiveNothing) {
  EXPECT_TRUE(makeSprite("coin", 0, 10).empty());
  EXPECT_TRUE(makeSprite("coin", 10, -1).empty());
  EXPECT_TRUE(makeSprite("coin", 100000, 10).empty());
  EXPECT_EQ(makeSprite("coin", 1, 1).size(), 4u);
}

TEST(SpriteMaking, TheSameNameAlwaysGivesTheSamePixels) {
  EXPECT_EQ(makeSprite("menu_city_night", 200, 100), makeSprite("menu_city_night", 200, 100));
}

TEST(SpriteAtlas, HoldsEverySpriteAsMadeInItsOwnPlace) {
  const SpriteAtlas atlas = SpriteAtlas::build();
  ASSERT_EQ(atlas.pixels().size(),
            static_cast<size_t>(atlas.width()) * static_cast<size_t>(atlas.height()) * 4u);
  std::vector<std::pair<Vec2, Vec2>> placed;
  // Each sprite is checked against those placed before it, which covers every pair once.
  for (const SpriteSpec& spec : spriteSpecs()) {
    SCOPED_TRACE(std::string(spec.name));
    const AtlasSprite& sprite = atlas.find(spec.name);
    EXPECT_EQ(sprite.size, Vec2(spec.width, spec.height));
    EXPECT_EQ(sprite.border, spec.border);
    EXPECT_GE(sprite.uvTopLeft.x, 0.0f);
    EXPECT_GE(sprite.uvTopLeft.y, 0.0f);
    EXPECT_LE(sprite.uvBottomRight.x, 1.0f);
    EXPECT_LE(sprite.uvBottomRight.y, 1.0f);
    for (const auto& [otherMin, otherMax] : placed) {
      // Two rectangles are apart when one ends before the other begins on either axis; touching
      // edges count as apart.
      const bool apart = sprite.uvBottomRight.x <= otherMin.x || otherMax.x <= sprite.uvTopLeft.x ||
                         sprite.uvBottomRight.y <= otherMin.y || otherMax.y <= sprite.uvTopLeft.y;
      EXPECT_TRUE(apart);
    }
    placed.emplace_back(sprite.uvTopLeft, sprite.uvBottomRight);
    // The pixel at the sprite's centre is the made sprite's centre pixel.
    const std::vector<uint8_t> made = makeSprite(spec.name, spec.width, spec.height);
    const int sx = spec.width / 2;
    const int sy = spec.height / 2;
    // Texture coordinates run from 0 to 1, so multiplying by the atlas size gives back the
    // sprite's left pixel column, and the offset to its centre is added to that.
    const int ax = static_cast<int>(sprite.uvTopLeft.x * static_cast<float>(atlas.width())) + sx;
    const int ay = static_cast<int>(sprite.uvTopLeft.y * static_cast<float>(atlas.height())) + sy;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(atlas.pixels()[(static_cast<size_t>(ay) * atlas.width() + ax) * 4 + k],
                made[(static_cast<size_t>(sy) * spec.width + sx) * 4 + k]);
    }
  }
  EXPECT_EQ(&atlas.find("mystery"), &atlas.find(kDefaultSprite));
}

}  // namespace
}  // namespace bd::render

namespace bd::render {
namespace {

TEST(SpriteMaking, AnimationFramesAreTheirOwnPicturesAndOnlyTheirRangeIsKnown) {
  EXPECT_NE(makeSprite("coin_spin_0", 64, 64), makeSprite("coin_spin_4", 64, 64));
  EXPECT_NE(makeSprite("tap_hint_0", 64, 64), makeSprite("tap_hint_10", 64, 64));
  const auto fallback = makeSprite("no such sprite", 64, 64);
  // Just past the last frame, negative, without a number, or with a letter after it: none may pass
  // as a frame, and all paint the fallback. The last valid frames are 17 and 10.
  for (const char* outside :
       {"coin_spin_18", "coin_spin_-1", "coin_spin_", "coin_spin_3x", "tap_hint_11"}) {
    SCOPED_TRACE(outside);
    EXPECT_FALSE(isKnownSprite(outside));
    EXPECT_EQ(makeSprite(outside, 64, 64), fallback);
  }
  EXPECT_TRUE(isKnownSprite("coin_spin_17"));
  EXPECT_TRUE(isKnownSprite("tap_hint_10"));
}

}  // namespace
}  // namespace bd::render

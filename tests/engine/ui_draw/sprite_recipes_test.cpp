/*
 * Checks how sprites go from named recipes to pixels, from there into one shared atlas, and from
 * an atlas or picture into the rectangles that get drawn. Single-colour painters stand for added
 * sprites, so expected pixels are easy to state, and painters that count their runs show when
 * painting happens. An atlas built whole serves as the reference for one that is laid out first
 * and painted on demand. The piece tests work on a small square canvas and compare the result with
 * a plain pixel-by-pixel reading of the same picture.
 */
#include "engine/render/sprite_recipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../audio/audio_test_support.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_paint.h"
#include "engine/render/sprite_pieces.h"
#include "sprite_digest.h"

namespace bd::render {
namespace {

// The pictures the engine's own widgets are drawn with.
const char* const kWidgetSprites[] = {
    "joystick_base", "joystick_knob",  "wheel", "arrow_left",
    "arrow_right",   "dropdown_caret", "disc",
};

// Two facts about an RGBA picture that tell a drawn sprite from an empty canvas or one flat
// colour.
struct Coverage {
  size_t opaque = 0;  // pixels with any alpha
  // True once some pixel differs from the first one in at least one channel, alpha included.
  bool varied = false;
};

// The bound i + 3 keeps the reads to whole pixels, so an empty buffer gives zero opaque pixels and
// no variation.
Coverage coverageOf(const std::vector<uint8_t>& rgba) {
  Coverage c;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    c.opaque += rgba[i + 3] > 0 ? 1 : 0;
    for (size_t k = 0; k < 4; ++k) {
      // Byte k of the first pixel is the reference. The first pixel equals itself, so a one-pixel
      // picture is never varied.
      c.varied = c.varied || rgba[i + k] != rgba[k];
    }
  }
  return c;
}

// A test's own picture: one solid colour over the whole canvas.
SpritePainter solid(Rgba colour) {
  // Both lambdas take the colour by value: the painter is stored in recipes and runs long after
  // this function has returned.
  return [colour](PixelCanvas& canvas) {
    canvas.paint([colour](Vec2, float& coverage) {
      coverage = 1.0f;
      return colour;
    });
  };
}

// Expected bytes of a one-pixel sprite, made by running the painter directly on a canvas.
// Comparing these with a recipe's result checks which painter ran without writing out how a colour
// becomes bytes.
std::vector<uint8_t> pixelOf(Rgba colour) {
  PixelCanvas one(1, 1);
  solid(colour)(one);
  return one.bytes();
}

TEST(SpriteRecipes, TheEngineKnowsItsWidgetsPicturesAndNothingOfAGame) {
  const SpriteRecipes recipes;
  // Painted at the same 96 by 48 as the widgets below; pictures of different sizes would differ in
  // length and the comparison would prove nothing.
  const std::vector<uint8_t> fallback = recipes.paint("no such sprite", 96, 48);
  for (const char* name : kWidgetSprites) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(recipes.knows(name));
    const std::vector<uint8_t> pixels = recipes.paint(name, 96, 48);
    ASSERT_EQ(pixels.size(), 96u * 48u * 4u);
    const Coverage c = coverageOf(pixels);
    // 96 * 48 is 4608 pixels and a twentieth of that is 230, so a widget needs at least 231 pixels
    // with some alpha.
    EXPECT_GT(c.opaque, 96u * 48u / 20) << "some of it at least is painted";
    EXPECT_TRUE(c.varied);
    EXPECT_NE(pixels, fallback) << "it has a painter of its own";
  }
  EXPECT_EQ(recipes.all().size(), std::size(kWidgetSprites) + 1) << "the default besides";
  EXPECT_FALSE(recipes.knows("button"));
}

TEST(SpriteRecipes, UnknownNamesGetTheWhiteRoundedRectangle) {
  const SpriteRecipes recipes;
  const std::vector<uint8_t> unknown = recipes.paint("not_a_sprite", 64, 40);
  EXPECT_EQ(unknown, recipes.paint(kDefaultSprite, 64, 40));
  EXPECT_EQ(unknown, recipes.paint("", 64, 40));
  EXPECT_FALSE(recipes.knows("not_a_sprite"));
  ASSERT_EQ(unknown.size(), 64u * 40u * 4u);
  // White and solid in the middle, so an image's colour tints it; clear in the corner.
  const size_t middle = (20u * 64u + 32u) * 4u;
  // Row 20, column 32 of a picture 64 wide: (20 * 64 + 32) * 4 = 5248 is its red byte, and the
  // alpha is three further on. Index 3 below is the alpha of the top left pixel.
  EXPECT_EQ(unknown[middle], 255);
  EXPECT_EQ(unknown[middle + 1], 255);
  EXPECT_EQ(unknown[middle + 2], 255);
  EXPECT_EQ(unknown[middle + 3], 255);
  EXPECT_EQ(unknown[3], 0);
  // Addresses are compared, not contents: an unknown name must lead to the default's own recipe.
  EXPECT_EQ(&recipes.recipeOf("not_a_sprite"), &recipes.recipeOf(kDefaultSprite));
}

TEST(SpriteRecipes, AddedRecipesArePaintedByTheirPainterAndReplaceInPlace) {
  SpriteRecipes recipes;
  const size_t builtIn = recipes.all().size();
  ASSERT_TRUE(recipes.add({"red", 16, 8, 2.0f, solid({1, 0, 0, 1})}));
  EXPECT_TRUE(recipes.knows("red"));
  EXPECT_EQ(recipes.recipeOf("red").border, 2.0f);
  // The recipe says 16 by 8 but 3 by 1 is asked for: the size passed to paint decides, and three
  // red pixels come back.
  EXPECT_EQ(recipes.paint("red", 3, 1),
            (std::vector<uint8_t>{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255}));
  // Same name, different size and colour. The count must stay one above the built-in number and
  // the entry must stay last, which shows a replacement and not a second entry.
  ASSERT_TRUE(recipes.add({"red", 32, 32, 0.0f, solid({0, 0, 1, 1})}));
  EXPECT_EQ(recipes.all().size(), builtIn + 1);
  EXPECT_EQ(recipes.all().back().width, 32);
  EXPECT_EQ(recipes.paint("red", 1, 1), pixelOf({0, 0, 1, 1}));
  // A game may give the default a look of its own; it still stands in for unknown names.
  ASSERT_TRUE(recipes.add({std::string(kDefaultSprite), 64, 64, 10.0f, solid({0, 1, 0, 1})}));
  // The default was in the list before "red" was added, so finding it still at the front shows
  // that replacing keeps a recipe's position.
  EXPECT_EQ(recipes.all().front().name, kDefaultSprite);
  EXPECT_EQ(recipes.paint("mystery", 1, 1), pixelOf({0, 1, 0, 1}));
}

// A recipe with one thing wrong, and the words that name the fault in a failure's trace.
struct RefusedCase {
  const char* why;
  SpriteRecipe recipe;
};

TEST(SpriteRecipes, RecipesThatCannotBeMadeAreRefusedAndSaySo) {
  // Apart from the fault named, each recipe is in order, so a refusal can be put down to that one
  // fault. The widest case is a single pixel over the limit.
  const RefusedCase cases[] = {
      {"no name", {"", 8, 8, 0.0f, solid({1, 1, 1, 1})}},
      {"no painter", {"blank", 8, 8, 0.0f, {}}},
      {"no width", {"thin", 0, 8, 0.0f, solid({1, 1, 1, 1})}},
      {"negative height", {"flat", 8, -1, 0.0f, solid({1, 1, 1, 1})}},
      {"too wide", {"huge", kMaxSpriteSide + 1, 8, 0.0f, solid({1, 1, 1, 1})}},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.why);
    // Made anew for each case, so the warnings counted at the end belong to this one refusal.
    audio_test::LogLines log;
    SpriteRecipes recipes;
    const size_t before = recipes.all().size();
    EXPECT_FALSE(recipes.add(c.recipe));
    EXPECT_EQ(recipes.all().size(), before);
    // The nameless recipe has no name to look up; for it the unchanged count is the evidence.
    if (!c.recipe.name.empty()) {
      EXPECT_FALSE(recipes.knows(c.recipe.name));
    }
    // Exactly one: a silent refusal fails here, and so does one that warns twice.
    EXPECT_EQ(audio_test::countOf(log.text(), "[warning]"), 1u) << log.text();
  }
}

TEST(SpriteRecipes, SizesThatCannotBeMadeGiveNothing) {
  const SpriteRecipes recipes;
  // Zero, negative and far too large sides give an empty buffer, while 1 by 1 is the smallest size
  // that works and gives one pixel of four bytes.
  EXPECT_TRUE(recipes.paint("disc", 0, 10).empty());
  EXPECT_TRUE(recipes.paint("disc", 10, -1).empty());
  EXPECT_TRUE(recipes.paint("disc", 100000, 10).empty());
  EXPECT_EQ(recipes.paint("disc", 1, 1).size(), 4u);
}

// The engine's own pictures as its painters make them today.
constexpr testing::StoredDigest kWidgetDigests[] = {
    {"default", 0x6c2b66048b289755ull},        {"joystick_base", 0x55aaadf9b2f7f155ull},
    {"joystick_knob", 0xc4c6ca2bac3837a4ull},  {"wheel", 0x81f6b673792fd77dull},
    {"arrow_left", 0xc93edebf8a5966c1ull},     {"arrow_right", 0xba38aa0fa8ad3e51ull},
    {"dropdown_caret", 0x6b256a1a7d53f08dull}, {"disc", 0x047605cadc145de5ull},
};

// The table has the default as well as the seven widgets. A name the recipes do not know is
// digested as 0, which matches none of the stored values, so a sprite that was removed or renamed
// fails too.
TEST(SpriteRecipes, EveryRunPaintsTheStoredPixels) {
  testing::expectStoredPixels(SpriteRecipes(), kWidgetDigests);
}

// Every sprite at its recipe's size, in a place of its own, with the made sprite's pixels.
void expectEverySpriteInPlace(const SpriteRecipes& recipes, const SpriteAtlas& atlas) {
  // Fatal, because the pixel reads further down index by these dimensions. A failed ASSERT leaves
  // this helper only; the calling test goes on.
  ASSERT_EQ(atlas.pixels().size(),
            static_cast<size_t>(atlas.width()) * static_cast<size_t>(atlas.height()) * 4u);
  // UV corners of the sprites already visited. Comparing each new sprite with these covers every
  // pair once.
  std::vector<std::pair<Vec2, Vec2>> placed;
  for (const SpriteRecipe& recipe : recipes.all()) {
    SCOPED_TRACE(recipe.name);
    const AtlasSprite& sprite = atlas.find(recipe.name);
    EXPECT_EQ(sprite.size, Vec2(recipe.width, recipe.height));
    EXPECT_EQ(sprite.border, recipe.border);
    EXPECT_GE(sprite.uvTopLeft.x, 0.0f);
    EXPECT_GE(sprite.uvTopLeft.y, 0.0f);
    EXPECT_LE(sprite.uvBottomRight.x, 1.0f);
    EXPECT_LE(sprite.uvBottomRight.y, 1.0f);
    for (const auto& [otherMin, otherMax] : placed) {
      // Two rectangles are apart when one ends at or before the start of the other along x or
      // along y. Sharing an edge counts as apart, hence <= and not <.
      const bool apart = sprite.uvBottomRight.x <= otherMin.x || otherMax.x <= sprite.uvTopLeft.x ||
                         sprite.uvBottomRight.y <= otherMin.y || otherMax.y <= sprite.uvTopLeft.y;
      EXPECT_TRUE(apart);
    }
    placed.emplace_back(sprite.uvTopLeft, sprite.uvBottomRight);
    // The pixel at the sprite's centre is the made sprite's centre pixel.
    const std::vector<uint8_t> made = recipes.paint(recipe.name, recipe.width, recipe.height);
    // For a 40 by 20 sprite this is pixel (20, 10). The same offset is used in the made sprite
    // and, added to the sprite's corner, in the atlas.
    const int sx = recipe.width / 2;
    const int sy = recipe.height / 2;
    const int ax = static_cast<int>(sprite.uvTopLeft.x * static_cast<float>(atlas.width())) + sx;
    const int ay = static_cast<int>(sprite.uvTopLeft.y * static_cast<float>(atlas.height())) + sy;
    for (int k = 0; k < 4; ++k) {
      // The rows have different lengths: the atlas steps by its own width, the made sprite by the
      // recipe's width. The same pixel therefore has a different index in each buffer.
      EXPECT_EQ(atlas.pixels()[(static_cast<size_t>(ay) * atlas.width() + ax) * 4 + k],
                made[(static_cast<size_t>(sy) * recipe.width + sx) * 4 + k]);
    }
  }
}

TEST(SpriteAtlas, HoldsEverySpriteAsMadeInItsOwnPlace) {
  SpriteRecipes recipes;
  // One sprite with a border and one without, so that the helper sees both kinds of border carried
  // over.
  recipes.add({"red", 40, 20, 6.0f, solid({1, 0, 0, 1})});
  recipes.add({"blue", 300, 90, 0.0f, solid({0, 0, 1, 1})});
  const SpriteAtlas atlas = SpriteAtlas::build(recipes);
  expectEverySpriteInPlace(recipes, atlas);
  EXPECT_EQ(&atlas.find("mystery"), &atlas.find(kDefaultSprite));
}

TEST(SpriteAtlas, ASpriteWiderThanTheUsualAtlasStillFits) {
  SpriteRecipes recipes;
  // The atlas must be at least as wide as its widest sprite. The helper then shows that the growth
  // neither cut the banner nor laid another sprite over it.
  recipes.add({"banner", 2000, 64, 0.0f, solid({0, 1, 0, 1})});
  recipes.add({"strip", 1500, 16, 0.0f, solid({1, 0, 1, 1})});
  const SpriteAtlas atlas = SpriteAtlas::build(recipes);
  EXPECT_GE(atlas.width(), 2000);
  expectEverySpriteInPlace(recipes, atlas);
}

// Recipes whose painters count how often each of them ran.
struct CountedRecipes {
  SpriteRecipes recipes;
  // Shared with the painters, which hold their own copy of the pointer. Copies of this struct or
  // of its recipes go on counting in the same map.
  std::shared_ptr<std::map<std::string, int>> runs = std::make_shared<std::map<std::string, int>>();

  void add(const std::string& name, int w, int h, Rgba colour) {
    // Captures the pointer and not this: threeColours returns the struct by value, and a painter
    // holding this could be left with the address of an object that is gone.
    recipes.add({name, w, h, 0.0f, [name, colour, runs = runs](PixelCanvas& canvas) {
                   ++(*runs)[name];
                   solid(colour)(canvas);
                 }});
  }
  // Looks before reading, as indexing would add a zero entry and spoil the check that the map is
  // empty.
  int runsOf(const std::string& name) const { return runs->count(name) ? runs->at(name) : 0; }
};

// Added in the order red, green, blue, which the painting-ahead test relies on. Their sizes are
// 800, 5000 and 27000 pixels.
CountedRecipes threeColours() {
  CountedRecipes counted;
  counted.add("red", 40, 20, {1, 0, 0, 1});
  counted.add("green", 100, 50, {0, 1, 0, 1});
  counted.add("blue", 300, 90, {0, 0, 1, 1});
  return counted;
}

TEST(SpriteAtlas, ALaidOutAtlasPaintsASpriteOnceWhenFirstFound) {
  CountedRecipes counted = threeColours();
  const SpriteAtlas built = SpriteAtlas::build(counted.recipes);
  // Drops what building the first atlas counted, so the numbers below belong to the laid-out atlas
  // alone.
  counted.runs->clear();
  SpriteAtlas later = SpriteAtlas::layOut(counted.recipes);
  EXPECT_TRUE(counted.runs->empty()) << "nothing is painted before it is asked for";
  EXPECT_EQ(later.waitingCount(), counted.recipes.all().size());

  const AtlasSprite& green = later.find("green");
  EXPECT_EQ(counted.runsOf("green"), 1);
  // Places are fixed when the atlas is laid out, so a sprite painted early lies where the full
  // build puts it.
  EXPECT_EQ(green.uvTopLeft, built.find("green").uvTopLeft) << "the same place as when built";
  later.find("green");
  EXPECT_EQ(counted.runsOf("green"), 1) << "painted once";
  EXPECT_EQ(counted.runsOf("red") + counted.runsOf("blue"), 0);
  // A name not known shows the default, which is then painted too.
  EXPECT_EQ(&later.find("mystery"), &later.find(kDefaultSprite));
  // Two fewer: green, and the default that was painted for the unknown name.
  EXPECT_EQ(later.waitingCount(), counted.recipes.all().size() - 2);

  // False means no sprite is left waiting.
  EXPECT_FALSE(later.paintAhead(std::numeric_limits<size_t>::max()));
  EXPECT_EQ(later.waitingCount(), 0u);
  // The whole buffers are equal although the sprites were painted in another order, so neither the
  // order nor the moment of painting may leave a trace in the pixels.
  EXPECT_EQ(later.pixels(), built.pixels()) << "painted late, the same picture";
  // At most one and not exactly one, since the engine's own painters do not count and read as 0.
  for (const SpriteRecipe& recipe : counted.recipes.all()) {
    EXPECT_LE(counted.runsOf(recipe.name), 1) << recipe.name;
  }
}

TEST(SpriteAtlas, PaintingAheadTakesWholeSpritesInTheOrderOfTheRecipes) {
  CountedRecipes counted = threeColours();
  SpriteAtlas atlas = SpriteAtlas::layOut(counted.recipes);
  // Taken from a fresh set of recipes, so the test keeps working when the engine gains or loses a
  // sprite.
  const size_t engines = SpriteRecipes().all().size();
  // The engine's own come first; a budget of one pixel still paints one whole sprite.
  for (size_t i = 0; i < engines; ++i) {
    // True each time, since the three colours are still waiting after the last of the engine's
    // own.
    EXPECT_TRUE(atlas.paintAhead(1));
  }
  EXPECT_EQ(atlas.waitingCount(), 3u);
  // The budget is 801: red takes 800 and leaves one pixel, which is enough to start green and so
  // to paint its 5000 in full. With nothing left over, blue has to wait.
  EXPECT_TRUE(atlas.paintAhead(40 * 20 + 1)) << "red, and green for the pixel more";
  EXPECT_EQ(counted.runsOf("red"), 1);
  EXPECT_EQ(counted.runsOf("green"), 1);
  EXPECT_EQ(counted.runsOf("blue"), 0);
  atlas.find("blue");
  EXPECT_FALSE(atlas.paintAhead(1)) << "found before its turn, nothing is left";
  EXPECT_EQ(counted.runsOf("blue"), 1);
}

// What the texture is given again: the area of each sprite painted, padding included, and
// nothing once taken.
TEST(SpriteAtlas, ThePaintedAreasCoverWhatWasPaintedSinceTheyWereLastTaken) {
  CountedRecipes counted = threeColours();
  SpriteAtlas atlas = SpriteAtlas::layOut(counted.recipes);
  // Laying out paints nothing, so there is no area to hand over yet.
  EXPECT_TRUE(atlas.takePaintedAreas().empty());
  // Asking for a place goes through find, which paints the sprite; these calls are what creates
  // the areas taken below. Rounding undoes the small error of turning pixels into UV and back.
  auto placeOf = [&atlas](const std::string& name) {
    const AtlasSprite& sprite = atlas.find(name);
    return AtlasArea{static_cast<int>(std::lround(sprite.uvTopLeft.x * atlas.width())),
                     static_cast<int>(std::lround(sprite.uvTopLeft.y * atlas.height())),
                     static_cast<int>(sprite.size.x), static_cast<int>(sprite.size.y)};
  };
  const AtlasArea blue = placeOf("blue");
  const AtlasArea red = placeOf("red");
  const std::vector<AtlasArea> areas = atlas.takePaintedAreas();
  ASSERT_EQ(areas.size(), 2u);
  // Areas come in the order of painting, blue before red, although red comes first in the recipes.
  for (const auto& [painted, sprite] : {std::pair{areas[0], blue}, std::pair{areas[1], red}}) {
    // Two pixels of padding on each side: blue's 300 by 90 becomes an area of 304 by 94 that
    // starts two pixels further left and up.
    EXPECT_EQ(painted.x, sprite.x - 2);
    EXPECT_EQ(painted.y, sprite.y - 2);
    EXPECT_EQ(painted.width, sprite.width + 4);
    EXPECT_EQ(painted.height, sprite.height + 4);
    // The padding must lie in the atlas too, or the area would name pixels the buffer does not
    // have.
    EXPECT_GE(painted.x, 0);
    EXPECT_GE(painted.y, 0);
    EXPECT_LE(painted.x + painted.width, atlas.width());
    EXPECT_LE(painted.y + painted.height, atlas.height());
  }
  EXPECT_TRUE(atlas.takePaintedAreas().empty());
  atlas.find("blue");
  EXPECT_TRUE(atlas.takePaintedAreas().empty()) << "found again, not painted again";
  // Painting the rest gives an area for each of the others.
  atlas.paintAhead(std::numeric_limits<size_t>::max());
  EXPECT_EQ(atlas.takePaintedAreas().size(), counted.recipes.all().size() - 2);
}

}  // namespace
}  // namespace bd::render

// The parts of a sprite the interface draws.
namespace bd::render {
namespace {
namespace pieces {

// Side of the square canvas. The painters, the pixel reader and the tests share it, so a buffer
// made here has kSide * kSide * 4 bytes.
constexpr int kSide = 64;

std::vector<uint8_t> painted(void (*paint)(PixelCanvas&)) {
  PixelCanvas canvas(kSide, kSide);
  paint(canvas);
  return canvas.bytes();
}

// A frame round a see-through middle, as the mini-map's is.
void ring(PixelCanvas& c) {
  // The absolute value turns the distance from the box into the distance from its outline, and
  // taking off 3 leaves a band 6 thick. The outline runs 4 pixels inside the canvas, so the band
  // lies from 1 to 7 pixels from the edge.
  fillShape(c, {0.9f, 0.92f, 1.0f, 0.9f}, [&](Vec2 p) {
    return std::abs(roundedBoxDistance(p, c.size() * 0.5f, c.size() * 0.5f - Vec2(4), 6)) - 3;
  });
}
// A disc of one colour with a soft edge: flat inside, see-through in the corners.
void disc(PixelCanvas& c) {
  fillShape(c, {0.2f, 0.4f, 0.6f, 1},
            [&](Vec2 p) { return circleDistance(p, c.size() * 0.5f, 30); });
}
// A dot in the middle of nothing.
void dot(PixelCanvas& c) {
  fillShape(c, {1, 1, 1, 1}, [&](Vec2 p) { return circleDistance(p, c.size() * 0.5f, 5); });
}
// Every pixel a different shade: nothing to leave out or to draw flat.
void gradient(PixelCanvas& c) {
  // Red follows x and green follows y, each rising by about 4 of 255 levels per pixel, so no two
  // neighbours are alike.
  c.paint([&](Vec2 p, float& coverage) {
    coverage = 1;
    return Rgba{p.x / kSide, p.y / kSide, 0.5f, 1};
  });
}
void nothing(PixelCanvas&) {}

// Reads a painted buffer by coordinates. It holds a reference, so the buffer must outlive it.
struct Pixels {
  const std::vector<uint8_t>& rgba;
  // Coordinates outside the canvas read the nearest edge pixel, which lets the neighbour search
  // below run over the border without checks of its own.
  uint8_t alpha(int x, int y) const {
    return rgba[(static_cast<size_t>(std::clamp(y, 0, kSide - 1)) * kSide +
                 static_cast<size_t>(std::clamp(x, 0, kSide - 1))) *
                    4 +
                3];
  }
  // Whether filtering at this pixel can reach a pixel that is not see-through.
  bool shows(int x, int y) const {
    // Filtering mixes a pixel with those next to it, so a clear pixel beside a painted one can
    // still show. All nine pixels must be clear before this one may be left out.
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (alpha(x + dx, y + dy) != 0) {
          return true;
        }
      }
    }
    return false;
  }
  // Does not clamp, unlike alpha: the caller has to pass coordinates inside the canvas.
  glm::vec4 colour(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 4;
    return glm::vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
  }
};

// The right and bottom edges are outside: an area at 10 and 30 wide holds columns 10 to 39.
// Touching pieces therefore share no pixel.
bool inside(const AtlasArea& a, int x, int y) {
  return x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
}

// Whatever the sprite: the pieces stay inside the area, never overlap (an overlap would be
// blended twice), cover every pixel that can show, and a flat piece is drawn in the colour that
// filtering gives at each of its pixels.
TEST(SpritePieces, CoverWhatShowsOnceAndFlatPiecesKeepTheirColour) {
  const struct {
    const char* name;
    void (*paint)(PixelCanvas&);
    // A lower bound, so that a different way of cutting may pass. The dot is allowed a block of 16
    // by 16 plus some slack: 3600 - 256 = 3344 pixels must stay uncovered.
    size_t leastLeftOut;  // pixels of the sprite no piece covers
    // Compared exactly: the gradient must give no flat piece, while the ring, the disc and the dot
    // must give at least one.
    bool someFlat;
  } cases[] = {
      {"ring", ring, 40 * 40, true},
      {"disc", disc, 200, true},
      {"dot", dot, 60 * 60 - 16 * 16, true},
      {"gradient", gradient, 0, false},
      {"nothing", nothing, kSide * kSide, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> rgba = painted(c.paint);
    const Pixels pixels{rgba};
    const AtlasArea whole{0, 0, kSide, kSide};
    const std::vector<SpritePiece> pieces = piecesOf(rgba, kSide, kSide, whole);
    size_t leftOut = 0;
    bool someFlat = false;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const auto covering = std::ranges::count_if(
            pieces, [&](const SpritePiece& p) { return inside(p.area, x, y); });
        ASSERT_LE(covering, 1) << x << "," << y;
        if (covering == 0) {
          ASSERT_FALSE(pixels.shows(x, y)) << "left out though it shows: " << x << "," << y;
          ++leftOut;
        }
      }
    }
    for (const SpritePiece& p : pieces) {
      EXPECT_TRUE(inside(whole, p.area.x, p.area.y));
      // The last pixel is one short of x + width, as areas leave out their far edge. Two opposite
      // corners inside are enough for a rectangle.
      EXPECT_TRUE(inside(whole, p.area.x + p.area.width - 1, p.area.y + p.area.height - 1));
      someFlat = someFlat || p.flat;
      // Goes one pixel beyond the piece on each side, since filtering at its rim reads the
      // neighbours too. With p.flat in the condition, a piece that is not flat skips the loop.
      for (int y = p.area.y - 1; p.flat && y <= p.area.y + p.area.height; ++y) {
        for (int x = p.area.x - 1; x <= p.area.x + p.area.width; ++x) {
          // At the canvas border the neighbour does not exist, and the edge pixel stands in for
          // it.
          ASSERT_EQ(pixels.colour(std::clamp(x, 0, kSide - 1), std::clamp(y, 0, kSide - 1)),
                    p.colour)
              << "flat piece round " << x << "," << y;
        }
      }
    }
    EXPECT_GE(leftOut, c.leastLeftOut);
    EXPECT_EQ(someFlat, c.someFlat);
  }
}

// A nine-slice's parts are cut apart: pieces never reach out of the part they were asked for.
TEST(SpritePieces, StayInsideThePartAskedFor) {
  const std::vector<uint8_t> rgba = painted(disc);
  // Columns 10 to 39 and rows 20 to 43. Its farthest corner is about 25 from the centre of a disc
  // of radius 30, so there is paint beyond each side that a piece could wrongly reach into.
  const AtlasArea part{10, 20, 30, 24};
  const std::vector<SpritePiece> pieces = piecesOf(rgba, kSide, kSide, part);
  ASSERT_FALSE(pieces.empty());
  for (const SpritePiece& p : pieces) {
    EXPECT_TRUE(inside(part, p.area.x, p.area.y));
    EXPECT_TRUE(inside(part, p.area.x + p.area.width - 1, p.area.y + p.area.height - 1));
  }
  EXPECT_TRUE(piecesOf(rgba, kSide, kSide, {0, 0, 0, 0}).empty());
  EXPECT_TRUE(piecesOf({}, kSide, kSide, part).empty()) << "no pixels: nothing to go by";
}

}  // namespace pieces
}  // namespace
}  // namespace bd::render

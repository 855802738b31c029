/*
 * Checks the pictures that the game paints from recipes in code. Most tests work on a bare
 * SpriteRecipes filled by addGameSprites and need no engine: they paint sprites by name and look
 * at the raw RGBA bytes, or compare them with stored digests. The last test starts the full game
 * instead, loads each scene in turn and asks whether the running engine knows every sprite name
 * that the scene's images carry.
 */
#include "scenes/art/game_sprites.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../engine/ui_draw/sprite_digest.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "engine/ui/widgets.h"
#include "game/game_types.h"
#include "scenes/scene_list.h"

namespace bd::scenes::art {
namespace {

using render::SpriteRecipe;
using render::SpriteRecipes;

// A fresh SpriteRecipes already holds the engine's own recipes, so the result contains those and
// the game's together.
SpriteRecipes gameSprites() {
  SpriteRecipes recipes;
  addGameSprites(recipes);
  return recipes;
}

// The recipes the game adds, the engine's own left out.
std::vector<const SpriteRecipe*> addedByTheGame(const SpriteRecipes& recipes) {
  // An untouched set serves as the list of engine names to leave out. The result points into
  // `recipes`, which therefore has to outlive it.
  const SpriteRecipes engineOnly;
  std::vector<const SpriteRecipe*> added;
  for (const SpriteRecipe& recipe : recipes.all()) {
    if (!engineOnly.knows(recipe.name)) {
      added.push_back(&recipe);
    }
  }
  return added;
}

size_t paintedPixels(const std::vector<uint8_t>& rgba) {
  size_t painted = 0;
  // Alpha is the fourth byte of each RGBA pixel, so the walk starts at 3 and steps by 4; a pixel
  // counts as painted when its alpha is above 0.
  for (size_t i = 3; i < rgba.size(); i += 4) {
    painted += rgba[i] > 0 ? 1 : 0;
  }
  return painted;
}

TEST(GameSprites, EachIsPaintedByAPainterOfItsOwnAtAnySize) {
  const SpriteRecipes recipes = gameSprites();
  const std::vector<const SpriteRecipe*> added = addedByTheGame(recipes);
  // 34 single pictures plus one recipe for each animation frame. With the 18 coin frames and 11
  // tap frames in the digest table that makes 63, and adding a picture means raising the 34.
  EXPECT_EQ(added.size(), 34u + kCoinSpin.frames + kTapHint.frames);
  // A name without a recipe still yields pixels, not an error. Painting one on purpose gives the
  // image that a recipe without its own painter would be caught by matching.
  const std::vector<uint8_t> fallback = recipes.paint("no such sprite", 96, 48);
  for (const SpriteRecipe* recipe : added) {
    SCOPED_TRACE(recipe->name);
    const std::vector<uint8_t> pixels = recipes.paint(recipe->name, 96, 48);
    ASSERT_EQ(pixels.size(), 96u * 48u * 4u);
    // 96 x 48 is 4608 pixels, and a hundredth of that in whole numbers is 46, so at least 47 must
    // be painted.
    EXPECT_GT(paintedPixels(pixels), 96u * 48u / 100) << "some of it at least is painted";
    EXPECT_NE(pixels, fallback) << "it has a painter of its own";
  }
}

TEST(GameSprites, AnimationFramesAreNamedInOrderAndDiffer) {
  const SpriteRecipes recipes = gameSprites();
  for (const SpriteAnimation& animation : {kCoinSpin, kTapHint}) {
    SCOPED_TRACE(std::string(animation.prefix));
    const std::vector<std::string> names = frameNames(animation);
    ASSERT_EQ(names.size(), static_cast<size_t>(animation.frames));
    EXPECT_EQ(names.front(), std::string(animation.prefix) + "0");
    for (const std::string& name : names) {
      EXPECT_TRUE(recipes.knows(name)) << name;
    }
    // Frames run from 0 to frames - 1, so the names just past either end must be unknown. An
    // animation that steps too far would otherwise go unnoticed.
    EXPECT_FALSE(recipes.knows(frameName(animation, animation.frames)));
    EXPECT_FALSE(recipes.knows(frameName(animation, -1)));
  }
  // Not all coin frames differ from each other: by the stored digests 4 and 5 are the same
  // picture, and so are 0 and 9. The pair compared here is one whose digests do differ.
  EXPECT_NE(recipes.paint("coin_spin_0", 64, 64), recipes.paint("coin_spin_4", 64, 64));
  EXPECT_NE(recipes.paint("tap_hint_0", 64, 64), recipes.paint("tap_hint_10", 64, 64));
}

// The game's pictures as its painters make them today.
constexpr render::testing::StoredDigest kGameDigests[] = {
    {"button", 0x2936cbcb00471d7dull},
    {"panel", 0xd0cd95ab09b11c8dull},
    {"coin", 0x6645aee8ece1767cull},
    {"lock", 0xb745ee664ecb83e9ull},
    {"loading_bar", 0xaf00aee42e067dd5ull},
    {"menu_city_day", 0xbf2f6a96b436354dull},
    {"menu_city_dusk", 0x342a2b4c4e7583d9ull},
    {"menu_city_night", 0x9509db591dcd8f09ull},
    {"loading_background", 0x037de476c1c6681cull},
    {"weapon_bomb", 0x603d6a59331e3e35ull},
    {"weapon_fist", 0xd4bb315b415c0c65ull},
    {"weapon_pistol", 0xbf3fb2cd3af420c5ull},
    {"crosshair", 0x4a8df09b0fa19055ull},
    {"life_bar", 0x677117dd46b172d9ull},
    {"heart", 0xa9e0f993f20d0f8eull},
    {"death_tint", 0x7ec59cd10c18cb25ull},
    {"skull", 0xafda871223841bd9ull},
    {"key", 0x5f27f7fefe84cfadull},
    {"meal", 0x33307c22308a6249ull},
    {"shoot", 0xb699abb9f9d5eec5ull},
    {"map_frame", 0xb5670d299a7f7d49ull},
    {"waypoint", 0xbf7b843a6b61dfb5ull},
    {"pedal_gas", 0x2433ad6080f4ab35ull},
    {"pedal_brake", 0x74227b66caea69fdull},
    {"drive_forward", 0x9e50e15adc354bd5ull},
    {"drive_reverse", 0x1d5c05c80b864a85ull},
    {"speed_dial", 0xd9099bbb74161d60ull},
    {"speed_needle", 0x10e96883b3759a25ull},
    {"car_exit", 0xc9af232b00233ef5ull},
    {"car_enter", 0x1c07e4082843308full},
    {"car_camera", 0xfb4295635ae968f9ull},
    {"car_upright", 0x8a61191eafec3b7bull},
    {"car_repair", 0x28c7b31343fd793aull},
    {"nitro", 0x0dbd4e669370e091ull},
    {"coin_spin_0", 0xada5c7d7562d5b8dull},
    {"coin_spin_1", 0x81a12cc48046e6a5ull},
    {"coin_spin_2", 0x41735564dd5686d5ull},
    {"coin_spin_3", 0x60472d623c8521adull},
    {"coin_spin_4", 0x25a99ef4d589af25ull},
    {"coin_spin_5", 0x25a99ef4d589af25ull},
    {"coin_spin_6", 0x60472d623c8521adull},
    {"coin_spin_7", 0x41735564dd5686d5ull},
    {"coin_spin_8", 0x81a12cc48046e6a5ull},
    {"coin_spin_9", 0xada5c7d7562d5b8dull},
    {"coin_spin_10", 0x81a12cc48046e6a5ull},
    {"coin_spin_11", 0x41735564dd5686d5ull},
    {"coin_spin_12", 0x60472d623c8521adull},
    {"coin_spin_13", 0x25a99ef4d589af25ull},
    {"coin_spin_14", 0x25a99ef4d589af25ull},
    {"coin_spin_15", 0x60472d623c8521adull},
    {"coin_spin_16", 0x41735564dd5686d5ull},
    {"coin_spin_17", 0x81a12cc48046e6a5ull},
    {"tap_hint_0", 0xdc3c0fd23a193c85ull},
    {"tap_hint_1", 0xd27c1dbbd3dbf965ull},
    {"tap_hint_2", 0x125258e0712199f5ull},
    {"tap_hint_3", 0xfefdd199bdd109f5ull},
    {"tap_hint_4", 0x579d1cf5569908c5ull},
    {"tap_hint_5", 0x37bc927e4b00a545ull},
    {"tap_hint_6", 0xc2abf0dcf8b23825ull},
    {"tap_hint_7", 0x0ceebebc1f8b73b5ull},
    {"tap_hint_8", 0xc3562856f97b6955ull},
    {"tap_hint_9", 0xcd5cc2a4c0a9d635ull},
    {"tap_hint_10", 0xb54ed5bb342746c5ull},
};

TEST(GameSprites, EveryRunPaintsTheStoredPixels) {
  const SpriteRecipes recipes = gameSprites();
  // Compares the counts first, so a newly added sprite fails here until it gets a row in the
  // table. A deliberate change to a painter likewise needs its digest replaced.
  EXPECT_EQ(addedByTheGame(recipes).size(), std::size(kGameDigests)) << "a sprite without a digest";
  render::testing::expectStoredPixels(recipes, kGameDigests);
}

// What the images of a scene show when it is built, the objects not yet active included.
std::set<std::string> spritesShownIn(const Scene& scene) {
  // A set, because many images may share one sprite and each name needs checking only once.
  std::set<std::string> names;
  for (const ui::Image* image : scene.findAll<ui::Image>()) {
    names.insert(image->sprite);
  }
  return names;
}

TEST(GameSprites, EveryPictureTheScenesShowIsOneThatIsMade) {
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  game::describeAllTypes(types);
  EngineOptions options;
  options.assets = BLOCKDRIVE_ASSETS_DIR;
  Engine engine(store, types, gameScenes(), options);
  addGameAssets(engine);
  engine.start();
  // Goes through the scenes by index, so a scene added to the game's list is covered without
  // touching this test.
  for (int index = 0; index < engine.scenes().size(); ++index) {
    engine.requestLoad(index);
    // Loads without running a frame, so the images are seen as the scene's builder left them. The
    // trace comes after it because the name must be that of the newly loaded scene.
    engine.loadRequestedNow();
    SCOPED_TRACE(engine.scene().name());
    const std::set<std::string> shown = spritesShownIn(engine.scene());
    // A scene in which no image was found would pass the loop below without checking anything.
    EXPECT_FALSE(shown.empty());
    for (const std::string& name : shown) {
      // An unknown name does not stop the game, since painting falls back to a plain picture, so a
      // misspelt sprite has to be looked for explicitly.
      EXPECT_TRUE(engine.sprites().knows(name)) << "'" << name << "' would show the plain frame";
    }
  }
}

}  // namespace
}  // namespace bd::scenes::art

// The game's sounds where the scenes wire them: the city's music and pickups, the menus' buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/game_types.h"
#include "game/hud/pickup_sound.h"
#include "scenes/scene_list.h"
#include "scenes/sound/game_sounds.h"

namespace bd::scenes::sound {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game as the app runs it, silent, in the scene a test asks for.
class GameSoundsWiring : public ::testing::Test {
 protected:
  // Types are described before the engine is constructed and the game's assets are added before
  // start(), so both are in place when the first scene comes up.
  GameSoundsWiring() {
    game::describeAllTypes(types);
    EngineOptions options;
    options.assets = BLOCKDRIVE_ASSETS_DIR;
    engine = std::make_unique<Engine>(store, types, gameScenes(), options);
    addGameAssets(*engine);
    engine->start();
  }
  void play(const char* scene) {
    engine->requestLoad(scene);
    // Carries out the load at once instead of leaving it to the next frame.
    engine->loadRequestedNow();
    frames(1);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine->runFrame(kFrame);
    }
  }
  size_t playing(std::string_view clip) const { return engine->audio().playingCount(clip); }
  GameObject& named(const char* name) {
    GameObject* found = engine->scene().findByName(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  // Declared ahead of the engine so that it is destroyed after it.
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

TEST_F(GameSoundsWiring, TheCityPlaysItsMusicWhileItsMusicObjectIsThere) {
  play("SampleScene");
  EXPECT_EQ(playing(kMusic), 1u);
  GameObject& music = named("Music");
  music.setActive(false);
  // No frame has run since the switch, so the music must stop within setActive itself, and start
  // again the same way below.
  EXPECT_EQ(playing(kMusic), 0u);
  frames(3);
  music.setActive(true);
  EXPECT_EQ(playing(kMusic), 1u);
  // 540 frames of 1/60 s make nine seconds. A count of exactly 1 afterwards also rules out a
  // second copy playing over the first.
  frames(60 * 9);  // past the end of the tune: it loops
  EXPECT_EQ(playing(kMusic), 1u);
  engine->requestLoad("MainMenu");
  frames(1);
  EXPECT_EQ(playing(kMusic), 0u) << "the menus have no music";
}

TEST_F(GameSoundsWiring, EveryPickupOfTheCityChimesWhenThePlayerTakesIt) {
  play("SampleScene");
  for (const std::string name : {"Key0", "Key9", "Life0", "Life2", "SaveIcon"}) {
    const auto* sound = named(name.c_str()).get<game::PickupSound>();
    ASSERT_NE(sound, nullptr) << name;
    EXPECT_EQ(sound->clip, kPickup) << name;
  }
  GameObject* player = engine->scene().findByTag("Player");
  ASSERT_NE(player, nullptr);
  // A life pickup is switched off when taken, a key destroyed.
  GameObject& life = named("Life0");
  // Puts the player right on the pickup instead of walking there; the three frames give the pickup
  // time to notice.
  player->setPosition(life.position());
  engine->objectPlaced(*player);
  frames(3);
  EXPECT_FALSE(life.activeSelf()) << "the player took it";
  EXPECT_EQ(playing(kPickup), 1u);
  // A Ref turns false once its object is destroyed, where a plain reference like `life` would
  // dangle.
  const Ref<GameObject> key = &named("Key0");
  player->setPosition(key->position());
  engine->objectPlaced(*player);
  frames(3);
  EXPECT_FALSE(key) << "the player took it";
  // The first chime is still sounding three frames later, so the key's chime brings the count to
  // 2.
  EXPECT_EQ(playing(kPickup), 2u);
}

TEST_F(GameSoundsWiring, TheMenusButtonsClick) {
  // Looks the button up by the action its click is bound to, in the scene the engine started with.
  ui::Button* newGame =
      ui::UiSystem::findBound(engine->scene(), ui::EventKind::Click, "MainMenu.OpenSure");
  ASSERT_NE(newGame, nullptr);
  EXPECT_EQ(newGame->clickSound, kClick);
  engine->ui().click(*newGame);
  // The scene change happens within this frame, and the click must survive it.
  frames(1);
  EXPECT_EQ(engine->scene().name(), "SelectionMenu");
  EXPECT_EQ(playing(kClick), 1u) << "heard out in the scene the click led to";
}

}  // namespace
}  // namespace bd::scenes::sound

/*
 * Checks the notice that tells the player a saved game was kept aside or is not being saved: its
 * wording, how long it stays and that it does not return. A store that reports whatever condition
 * a test chooses stands behind a small game of two scenes, each with the language component and
 * the notice. play sets the condition before it builds the engine, frames moves time on, and shown
 * gives the visible label or null.
 */
#include "game/front_end/save_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/prefs/prefs_test_support.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "game/front_end/game_multi_lang.h"
#include "game/game_types.h"
#include "scenes/localisation.h"
#include "scenes/save_notice.h"

namespace bd::testing {
namespace {

// A saved game in the condition the test says it opened in.
class OpenedStore final : public prefs::PrefStore {
 public:
  // Set directly by the fixture and returned unchanged by condition(), so no real store has to
  // fail. The first flag means kept aside, the second not saving.
  prefs::StoreCondition opened;
  int32_t getInt(std::string_view key, int32_t fallback) const override {
    return memory.getInt(key, fallback);
  }
  std::string getString(std::string_view key, std::string_view fallback) const override {
    return memory.getString(key, fallback);
  }
  void setInt(std::string_view key, int32_t value) override { memory.setInt(key, value); }
  void setString(std::string_view key, std::string_view value) override {
    memory.setString(key, value);
  }
  void eraseAll() override { memory.eraseAll(); }
  prefs::TransactionResult transact(const prefs::TransactionWork& work) override {
    return memory.transact(work);
  }
  bool hasKey(std::string_view key) const override { return memory.hasKey(key); }
  prefs::StoreCondition condition() const override { return opened; }

 private:
  prefs::MemoryPrefStore memory;
};

class SaveNoticeTest : public ::testing::Test {
 protected:
  SaveNoticeTest() {
    game::describeAllTypes(types);
    // Fields is static and outlives a test, so it is cleared to keep an earlier test's texts out
    // of this one.
    game::GameMultiLang::Fields.reset();
    std::filesystem::create_directory(assets / "Languages");
    prefs::testing::writeBytes(assets / "Languages/en.txt",
                               "SAVE_KEPT_ASIDE=Kept aside\nSAVE_NOT_SAVING=Not saving\n");
  }
  // May be called repeatedly in one test. The new engine is constructed before the assignment
  // destroys the previous one, and it starts only after that.
  void play(prefs::StoreCondition opened) {
    store.opened = opened;
    SceneList list;
    for (const char* name : {"MainMenu", "SelectionMenu"}) {
      list.add(name, [](Scene& s) {
        scenes::addGameMultiLang(s);
        scenes::addSaveNotice(s);
      });
    }
    EngineOptions options;
    options.assets = assets.path();
    engine = std::make_unique<Engine>(store, types, std::move(list), options);
    engine->start();
    frames(1);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine->runFrame(1.0f / 60.0f);
    }
  }
  // Null covers three cases: no registered notice, a notice without a label, and a label that is
  // inactive itself or under an inactive parent.
  const ui::TextLabel* shown() {
    const game::SaveNotice* notice = game::SaveNotice::registeredInstance(*engine);
    if (notice == nullptr || !notice->message ||
        !notice->message->gameObject().activeInHierarchy()) {
      return nullptr;
    }
    return notice->message.get();
  }

  // Members are destroyed in reverse order, so the engine goes first, while the folder, store and
  // types it was given still exist.
  prefs::testing::TempFolder assets;
  OpenedStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

TEST_F(SaveNoticeTest, SaysWhatBecameOfTheSavedGameInTheChosenLanguage) {
  struct Case {
    prefs::StoreCondition opened;
    const char* said;  // null: nothing shows
  };
  // With both flags set the two texts share one label, kept aside first, separated by a line
  // break.
  const Case cases[] = {
      {{false, false}, nullptr},
      {{true, false}, "Kept aside"},
      {{false, true}, "Not saving"},
      {{true, true}, "Kept aside\nNot saving"},
  };
  for (const Case& c : cases) {
    play(c.opened);
    const ui::TextLabel* label = shown();
    if (c.said == nullptr) {
      EXPECT_EQ(label, nullptr);
    } else {
      ASSERT_NE(label, nullptr) << c.said;
      EXPECT_EQ(label->text, c.said);
    }
  }
}

// Seconds of the real clock: a game whose time stands still does not keep it up for ever.
TEST_F(SaveNoticeTest, GoesAfterAFewSecondsEvenWithTimeStoppedAndIsNotSaidAgain) {
  play({false, true});
  engine->clock().timeScale = 0.0f;
  // 300 frames of 1/60 s make 5 s with the notice still up; 120 more make 7 s, by which time it
  // must be gone. The time scale of 0 holds game time still throughout.
  frames(60 * 5);
  EXPECT_NE(shown(), nullptr);
  frames(60 * 2);
  EXPECT_EQ(shown(), nullptr);
  engine->clock().timeScale = 1.0f;
  // Each scene builds a notice of its own, so this shows that the same engine does not say it
  // again, even on returning to the first scene.
  for (const char* scene : {"SelectionMenu", "MainMenu"}) {
    engine->requestLoad(scene);
    frames(2);
    EXPECT_EQ(shown(), nullptr) << scene;
  }
}

}  // namespace
}  // namespace bd::testing

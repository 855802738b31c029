/*
 * Checks the shipped language files against each other and against the texts that the game's
 * scenes ask for. The first tests parse the files directly and need no engine. The fixture copies
 * the files into the test's own assets folder, so that scenes put together by the scene builders
 * run on the real texts. The last test loads the game's scenes one after another, gathers the keys
 * of their translators and looks them up in each language.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/front_end/game_multi_lang.h"
#include "game/front_end/rate_box.h"
#include "game/front_end/rate_manager.h"
#include "game/front_end/save_notice.h"
#include "game/front_end/styled_text_translator.h"
#include "game/front_end/text_translator.h"
#include "game/missions/race_manager.h"
#include "game/state/money.h"
#include "lang_fixture.h"
#include "scenes/localisation.h"
#include "scenes/rate_prompt.h"
#include "scenes/scene_list.h"
#include "scenes/ui_kit.h"

namespace bd::testing {
namespace {

// Files are only read or copied from here; the engine is given the copy in the test's own folder.
const std::filesystem::path kShippedAssets = BLOCKDRIVE_ASSETS_DIR;

game::LanguageFile shippedLanguage(std::string_view name) {
  return game::parseLanguageFile(
      prefs::testing::readBytes(kShippedAssets / "Languages" / (std::string(name) + ".txt")));
}

// A sorted set of keys lets two tables be compared whole, whatever their texts and whatever order
// they are stored in.
std::set<std::string> keysOf(const game::LanguageTable& table) {
  std::set<std::string> keys;
  for (const auto& [key, text] : table) {
    keys.insert(key);
  }
  return keys;
}

TEST(LangShippedTest, EveryShippedLanguageIsCompleteAndClean) {
  ASSERT_EQ(scenes::kShippedLanguages.front().name, "en");
  const std::set<std::string> english = keysOf(shippedLanguage("en").entries);
  // Without a key known to be there, an English file that parsed to nothing would match other
  // empty files and the test would still pass.
  EXPECT_TRUE(english.contains("HELLO"));
  for (const scenes::ShippedLanguage& language : scenes::kShippedLanguages) {
    EXPECT_TRUE(game::isLanguageName(language.name)) << language.name;
    const game::LanguageFile file = shippedLanguage(language.name);
    EXPECT_TRUE(file.problems.empty()) << language.name;
    // Equality works both ways: a key missing from this language fails, and so does one that
    // English lacks.
    EXPECT_EQ(keysOf(file.entries), english) << language.name;
    for (const auto& [key, text] : file.entries) {
      EXPECT_FALSE(text.empty()) << language.name << " " << key;
    }
  }
}

// Texts the game looks up by key rather than through a translator on a label.
TEST(LangShippedTest, TextsLookedUpByKeyAreInEveryLanguage) {
  for (const scenes::ShippedLanguage& language : scenes::kShippedLanguages) {
    const game::LanguageTable table = shippedLanguage(language.name).entries;
    // A braced list in a range-for needs one element type, so the race manager's keys are turned
    // into string_views to match the first two.
    for (std::string_view key : {game::SaveNotice::kKeptAsideKey, game::SaveNotice::kNotSavingKey,
                                 std::string_view(game::RaceManager::kParkourBestKey),
                                 std::string_view(game::RaceManager::kParkourNoBestKey),
                                 std::string_view(game::RaceManager::kParkourTargetKey)}) {
      EXPECT_TRUE(table.contains(key)) << language.name << " lacks " << key;
    }
  }
}

class LangRateWiringTest : public LangFixture {
 protected:
  LangRateWiringTest() {
    // The base constructor has already made the Languages folder, so this fills an existing
    // folder. It has to happen before play, which starts an engine on these assets.
    std::filesystem::copy(kShippedAssets / "Languages", assets / "Languages",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
  }

  // The keys of every translator of the running scene.
  std::vector<std::string> translatorKeys() {
    std::vector<std::string> keys;
    for (auto* translator : scene().findAll<game::TextTranslator>()) {
      // If the field were no longer registered as "key", field would return its "<no field key>"
      // text, which then fails the table lookup instead of passing unnoticed.
      keys.push_back(field(*translator, "key"));
    }
    for (auto* translator : scene().findAll<game::StyledTextTranslator>()) {
      keys.push_back(field(*translator, "key"));
    }
    return keys;
  }
};

TEST_F(LangRateWiringTest, DropdownListsTheShippedLanguagesOnTheCanvas) {
  game::LangDropDown* chooser = nullptr;
  play([&chooser](Scene& s) {
    scenes::addGameMultiLang(s);
    GameObject& canvas = scenes::makeCanvas(s, "Canvas");
    chooser = &scenes::addLanguageDropdown(s, canvas);
  });
  frames(1);
  EXPECT_EQ(chooser->myLangs, (std::vector<std::string>{"en", "tr", "de"}));
  ASSERT_TRUE(chooser->drp);
  EXPECT_EQ(chooser->drp->options, (std::vector<std::string>{"English", "Türkçe", "Deutsch"}));
  EXPECT_EQ(chooser->gameObject().parent()->name(), "Canvas");
  EXPECT_TRUE(chooser->drp->visible());
  EXPECT_EQ(scene().findByName("LanguageLabel")->get<ui::TextLabel>()->text, "Language");
  // The index counts from 0 into the options above, so 2 is Deutsch; the frames after it let the
  // label take the new language.
  chooser->drp->pick(2);
  frames(2);
  EXPECT_EQ(scene().findByName("LanguageLabel")->get<ui::TextLabel>()->text, "Sprache");
}

TEST_F(LangRateWiringTest, PromptShownByAPlayButtonStaysThroughTheSceneChange) {
  play([](Scene& s) {
    scenes::addGameMultiLang(s);
    s.create("Wallet").add<game::Money>();
    scenes::addRatePrompt(s);
  });
  // The manager and the panel are taken from the first scene but used again after MainMenu has
  // loaded, which is valid only because the prompt outlives its scene.
  game::RateManager& manager = *game::RateManager::registeredInstance(*engine);
  GameObject& panel = *scene().findByName("RatePanel");
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(manager.contToRate, 3);
  // Three presses match contToRate, so the prompt is due by the time the scene changes.
  for (int press = 0; press < 3; ++press) {
    manager.ClickPlay();
  }
  engine->requestLoad("MainMenu");
  frames(2);
  EXPECT_EQ(scene().name(), "MainMenu");
  EXPECT_TRUE(panel.activeInHierarchy());
  EXPECT_EQ(scene().findByName("RateNowButton")->children()[0]->get<ui::TextLabel>()->text,
            "Rate now");
}

TEST_F(LangRateWiringTest, ReturningToTheSceneKeepsTheFirstPromptAndItsCount) {
  play([](Scene& s) {
    scenes::addGameMultiLang(s);
    scenes::addRatePrompt(s);
  });
  game::RateManager* first = game::RateManager::registeredInstance(*engine);
  first->ClickPlay();
  // Loading the scene again runs its builder again, which adds a second prompt; that one has to
  // give way to the first.
  reloadFirstScene();
  frames(1);
  EXPECT_EQ(scene().findAll<game::RateManager>().size(), 1u);
  EXPECT_EQ(scene().findAll<game::RateBox>().size(), 1u);
  EXPECT_EQ(game::RateManager::registeredInstance(*engine), first);
  // The press made before the reload still counts, so the state survived along with the object.
  EXPECT_EQ(first->playCount, 1);
}

TEST_F(LangRateWiringTest, EveryTranslatedTextOfTheGameExistsInEveryLanguage) {
  SceneList list = scenes::gameScenes();
  // An extra scene at the end of the list guarantees that the dropdown and the prompt are covered,
  // whichever of the game's scenes use them.
  list.add("Wiring", [](Scene& s) {
    GameObject& canvas = scenes::makeCanvas(s, "Canvas");
    scenes::addLanguageDropdown(s, canvas);
    scenes::addRatePrompt(s);
  });
  EngineOptions options;
  options.assets = assets.path();
  // The engine is made here because play would put its own test scenes in place of the game's
  // list.
  engine = std::make_unique<Engine>(store, types, std::move(list), options);
  engine->start();
  std::vector<std::string> keys;
  for (int index = 0; index < engine->scenes().size(); ++index) {
    engine->requestLoad(index);
    // Loads at once, without running a frame, so the search that follows sees the scene just asked
    // for.
    engine->loadRequestedNow();
    const std::vector<std::string> found = translatorKeys();
    // Keys used in several scenes stay in the list more than once; that only repeats a lookup.
    keys.insert(keys.end(), found.begin(), found.end());
  }
  EXPECT_GE(keys.size(), 5u);  // the dropdown's caption and the prompt's four texts at least
  for (const scenes::ShippedLanguage& language : scenes::kShippedLanguages) {
    const game::LanguageTable table = shippedLanguage(language.name).entries;
    for (const std::string& key : keys) {
      EXPECT_TRUE(table.contains(key)) << language.name << " lacks " << key;
    }
  }
}

}  // namespace
}  // namespace bd::testing

/*
 * Plays small scenes with the localisation component and checks what labels show and what reaches
 * the log. The constructor writes an English and a Turkish file; a test then sets the store or
 * spoils a file, and only afterwards plays the scene, because the language is picked and read
 * while the scene comes up. The choice travels from the store key `_language` to the table in
 * GameMultiLang::Fields, which is static and so outlives a single engine. Tests that play several
 * rounds therefore drop the engine between them and capture a new log for each round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/widgets.h"
#include "game/front_end/game_multi_lang.h"
#include "game/front_end/scene_ui.h"
#include "game/front_end/styled_text_translator.h"
#include "game/front_end/text_translator.h"
#include "lang_fixture.h"

namespace bd::testing {
namespace {

namespace fs = std::filesystem;
using game::GameMultiLang;

// Matches a whole line, level word included, and ignores whatever else was logged. Tests that must
// prove nothing else was logged compare the full list instead.
bool hasLine(const std::vector<std::string>& lines, const std::string& wanted) {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

class LangComponentTest : public LangFixture {
 protected:
  // The base constructor has already made the Languages folder, so the files can be written
  // straight away.
  LangComponentTest() {
    writeLanguage("en", "HELLO=Hello!\nTITLE=Title\n");
    writeLanguage("tr", "HELLO=Merhaba!\nTITLE=Başlık\n");
    // Lies one folder above Languages, so the stored name "../secret" points at a file that really
    // exists. Without it, a loader that followed such a path would find nothing and the fallback
    // test would pass for the wrong reason.
    prefs::testing::writeBytes(assets / "secret.txt", "HELLO=stolen\n");
  }

  // A scene with the localisation and a label that shows TITLE.
  void playTranslatedScene() {
    // The engine runs this builder again on each load of scene 0, which repoints `label` at the
    // new scene's label. That is why tests may read `label` after a reload.
    play([this](Scene& s) {
      s.create("GameMultiLang").add<GameMultiLang>();
      GameObject& object = s.create("Title");
      label = &object.add<ui::TextLabel>();
      object.add<game::TextTranslator>("TITLE");
    });
    // The translator fills its label when it starts, in the first frame, not while the scene is
    // built.
    frames(1);
  }

  // Belongs to the running scene, so after engine.reset() it must not be read until the next play.
  ui::TextLabel* label = nullptr;
};

// The fallback value 99 tells a written 0 from a missing key. The name itself stays unwritten:
// running on the default language does not count as a choice.
TEST_F(LangComponentTest, EmptyStoreLoadsTheDefaultLanguageAndSetsTheIndex) {
  playTranslatedScene();
  EXPECT_EQ(label->text, "Title");
  EXPECT_EQ(store.getInt("_language_index", 99), 0);
  EXPECT_FALSE(store.hasKey("_language"));
}

TEST_F(LangComponentTest, StoredChoiceIsLoadedAndAStoredIndexKept) {
  store.setString("_language", "tr");
  store.setInt("_language_index", 1);
  playTranslatedScene();
  EXPECT_EQ(label->text, "Başlık");
  EXPECT_EQ(store.getInt("_language_index"), 1);
}

// -1 is replaced by 0 just as a missing index is, while an ordinary index such as the 1 above is
// left as it was.
TEST_F(LangComponentTest, StoredIndexMinusOneCountsAsAbsent) {
  store.setInt("_language_index", -1);
  playTranslatedScene();
  EXPECT_EQ(store.getInt("_language_index"), 0);
}

// The stored name becomes part of a path: only a shipped language's plain name is loaded.
TEST_F(LangComponentTest, StoredNamesOutsideTheLanguagesFallBackToTheDefault) {
  // The cases mix climbing paths, an absolute path, an empty name, a name with its extension and
  // "xx", which is well formed but has no file. HELLO is checked beside TITLE because secret.txt
  // defines only HELLO: "stolen" there would show that the path was followed.
  for (const char* stored :
       {"../secret", "en/../../secret", "", "xx", "Languages", "tr.txt", "/etc/passwd"}) {
    store.setString("_language", stored);
    prefs::testing::CapturedLog log;
    playTranslatedScene();
    EXPECT_EQ(label->text, "Title") << stored;
    EXPECT_EQ(GameMultiLang::GetTraduction("HELLO"), "Hello!") << stored;
    EXPECT_FALSE(log.lines().empty()) << stored;
    // play() builds its new engine before the assignment destroys the old one, so without this
    // reset two engines would exist side by side for a moment.
    engine.reset();
  }
}

TEST_F(LangComponentTest, MissingKeyLogsTheErrorAndShowsNothing) {
  playTranslatedScene();
  // Captured after the scene has started, so the line found below comes from this lookup and not
  // from loading.
  prefs::testing::CapturedLog log;
  EXPECT_EQ(GameMultiLang::GetTraduction("NOPE"), "");
  EXPECT_TRUE(hasLine(log.lines(), "error There is no key with name: [NOPE] in your text files"));
}

// The default language has nothing to fall back on: the game goes on with empty texts.
TEST_F(LangComponentTest, ADefaultFileThatGivesNothingLeavesAnEmptyTable) {
  const fs::path file = assets / "Languages/en.txt";
  // Each case pairs the way the file is spoilt with the reason the log must give for it.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { fs::remove(file); }, "cannot be read (there is no such file)"},
      {[&] { fs::create_directory(file); }, "cannot be read (it is a folder)"},
      {[&] { prefs::testing::writeBytes(file, "# no entries\n\n"); }, "holds no texts"},
  };
  for (const auto& [spoil, why] : cases) {
    SCOPED_TRACE(why);
    // Clears what the constructor or the round before left, be it a file or a folder; writing a
    // file would fail while a folder has its name. In the first case the file is then already
    // gone, and fs::remove merely returns false.
    fs::remove_all(file);
    spoil();
    prefs::testing::CapturedLog log;
    playTranslatedScene();
    EXPECT_EQ(label->text, "");
    // An engaged but empty table means "read, with nothing in it", which differs from the absent
    // table a run starts with. The assertion also guards the dereference that follows.
    ASSERT_TRUE(GameMultiLang::Fields.has_value());
    EXPECT_TRUE(GameMultiLang::Fields->empty());
    EXPECT_TRUE(hasLine(log.lines(),
                        "error the language file Languages/en " + why + "; texts show nothing"));
    engine.reset();
  }
}

// A chosen language whose file gives nothing shows every text in the default language, with one
// line for the file rather than one for each key.
TEST_F(LangComponentTest, AChosenLanguageThatGivesNothingShowsTheDefaultTexts) {
  const fs::path file = assets / "Languages/tr.txt";
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { fs::remove(file); }, "cannot be read (there is no such file)"},
      {[&] { fs::create_directory(file); }, "cannot be read (it is a folder)"},
      {[&] { prefs::testing::writeBytes(file, ""); }, "holds no texts"},
  };
  // Set once for all rounds, since the store belongs to the fixture and outlives each engine.
  store.setString("_language", "tr");
  for (const auto& [spoil, why] : cases) {
    SCOPED_TRACE(why);
    fs::remove_all(file);
    spoil();
    prefs::testing::CapturedLog log;
    playTranslatedScene();
    EXPECT_EQ(label->text, "Title");
    EXPECT_EQ(GameMultiLang::GetTraduction("HELLO"), "Hello!");
    // Comparing the whole log proves that neither TITLE nor HELLO added a warning of its own.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"error the language file Languages/tr " + why +
                                                     "; texts show in 'en'"}));
    engine.reset();
  }
}

TEST_F(LangComponentTest, AChosenLanguageThatMayNotBeReadShowsTheDefaultTexts) {
  prefs::testing::PermissionsBind bind;
  // Some users, such as root on POSIX systems, read files whatever their permissions say, and the
  // error could not occur for them.
  if (!bind.holds()) {
    GTEST_SKIP() << "file permissions do not bind here";
  }
  // Only the file loses its permissions. The folder stays searchable, so the failure is a refused
  // read and not a missing file.
  fs::permissions(assets / "Languages/tr.txt", fs::perms::none);
  store.setString("_language", "tr");
  prefs::testing::CapturedLog log;
  playTranslatedScene();
  EXPECT_EQ(label->text, "Title");
  EXPECT_TRUE(hasLine(log.lines(),
                      "error the language file Languages/tr cannot be read (Permission denied); "
                      "texts show in 'en'"));
}

// What the chosen language lacks shows in the default language; the log names each such key
// once in a run, though every scene load reads the table again.
TEST_F(LangComponentTest, KeysTheChosenLanguageLacksShowTheDefaultTextNamedOnce) {
  // Replaces the constructor's Turkish file with one that lacks TITLE.
  writeLanguage("tr", "HELLO=Merhaba!\n");
  store.setString("_language", "tr");
  prefs::testing::CapturedLog log;
  playTranslatedScene();
  EXPECT_EQ(label->text, "Title");
  EXPECT_EQ(GameMultiLang::GetTraduction("HELLO"), "Merhaba!");
  reloadFirstScene();
  frames(1);
  EXPECT_EQ(label->text, "Title");
  // The log spans both loads, so a single line here shows that the second load did not repeat the
  // warning.
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{
                "warning Languages/tr has no text for [TITLE]; it shows the 'en' text"}));
}

TEST_F(LangComponentTest, RepeatedKeyIsReportedWithItsLine) {
  writeLanguage("en", "TITLE=first\r\nTITLE=second\r\nHELLO=still read\r\n");
  prefs::testing::CapturedLog log;
  playTranslatedScene();
  EXPECT_EQ(label->text, "first");
  EXPECT_EQ(GameMultiLang::GetTraduction("HELLO"), "still read");
  EXPECT_TRUE(hasLine(log.lines(),
                      "error Languages/en line 2: the key [TITLE] came before; the first text is "
                      "kept"));
}

// A later scene's localisation goes, but only after it has reloaded the table from the store.
TEST_F(LangComponentTest, FirstInstanceStaysAndEachReloadReadsTheStoreAgain) {
  playTranslatedScene();
  GameMultiLang* first = GameMultiLang::Instance.get();
  store.setString("_language", "tr");
  reloadFirstScene();
  frames(1);
  EXPECT_EQ(GameMultiLang::Instance.get(), first);
  EXPECT_EQ(scene().findAll<GameMultiLang>().size(), 1u);
  EXPECT_EQ(label->text, "Başlık");
}

// Each engine keeps its own localisation: one in another engine beside it does not count.
TEST_F(LangComponentTest, AnotherEnginesLocalisationLeavesThisOneInPlace) {
  const auto withLocalisation = [](Scene& s) { s.create("GameMultiLang").add<GameMultiLang>(); };
  play(withLocalisation);
  GameMultiLang* mine = GameMultiLang::Instance.in(*engine);
  ASSERT_NE(mine, nullptr);
  prefs::MemoryPrefStore otherStore;
  SceneList list;
  list.add("Other", withLocalisation);
  EngineOptions options;
  options.assets = assets.path();
  Engine other(otherStore, types, std::move(list), options);
  other.start();
  // A surplus copy is gone by the end of its first frame, so a component still there after this
  // frame has been accepted as the other engine's own.
  other.runFrame(1.0f / 60.0f);
  ASSERT_EQ(other.scene().findAll<GameMultiLang>().size(), 1u) << "it removed itself";
  EXPECT_EQ(GameMultiLang::Instance.in(other), other.scene().findAll<GameMultiLang>()[0]);
  EXPECT_EQ(GameMultiLang::Instance.in(*engine), mine);
  reloadFirstScene();
  frames(1);
  EXPECT_EQ(scene().findAll<GameMultiLang>().size(), 1u) << "the reloaded copy goes";
  EXPECT_EQ(GameMultiLang::Instance.in(*engine), mine);
}

// The component takes its object out from under the canvas as soon as the scene starts, before any
// frame. The canvas can then go with its scene while the object stays for the next one.
TEST_F(LangComponentTest, LocalisationPutUnderAnotherObjectLeavesItBehind) {
  play([](Scene& s) {
    GameObject& canvas = s.create("Canvas");
    s.create("GameMultiLang", &canvas).add<GameMultiLang>();
  });
  GameObject& kept = GameMultiLang::Instance->gameObject();
  EXPECT_EQ(kept.parent(), nullptr);
  reloadFirstScene();
  frames(1);  // the new scene's copy goes at the end of its first frame
  EXPECT_EQ(GameMultiLang::Instance.get(), kept.get<GameMultiLang>());
  ASSERT_EQ(scene().roots().size(), 2u);  // the kept one and the new scene's canvas
  // This canvas was built with a copy of its own beneath it; having no children shows that the
  // copy took its whole object along.
  EXPECT_TRUE(scene().findByName("Canvas")->children().empty());
}

TEST_F(LangComponentTest, StyledTranslatorFillsTheRichLabel) {
  ui::RichTextLabel* rich = nullptr;
  play([&rich](Scene& s) {
    s.create("GameMultiLang").add<GameMultiLang>();
    GameObject& object = s.create("Rich");
    rich = &object.add<ui::RichTextLabel>();
    object.add<game::StyledTextTranslator>("HELLO");
  });
  frames(1);
  EXPECT_EQ(rich->text, "Hello!");
}

TEST_F(LangComponentTest, TranslatorWithoutALabelOnlyWarns) {
  play([](Scene& s) {
    s.create("GameMultiLang").add<GameMultiLang>();
    s.create("Bare").add<game::TextTranslator>("TITLE");
  });
  // Capturing after play() is early enough, because the translator looks for its label in the
  // first frame.
  prefs::testing::CapturedLog log;
  frames(1);
  EXPECT_TRUE(hasLine(log.lines(), "warning Bare has no text label for the text [TITLE]"));
}

// The greeting is the HELLO text, logged at info level, so it also shows that the table was ready
// before the switch asked for it.
TEST_F(LangComponentTest, SceneSwitchGreetsInTheChosenLanguage) {
  store.setString("_language", "tr");
  prefs::testing::CapturedLog log;
  play([](Scene& s) {
    s.create("GameMultiLang").add<GameMultiLang>();
    s.create("Switch").add<game::SceneUI>();
  });
  frames(1);
  EXPECT_TRUE(hasLine(log.lines(), "info Merhaba!"));
}

}  // namespace
}  // namespace bd::testing

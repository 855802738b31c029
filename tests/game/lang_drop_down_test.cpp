/*
 * Runs one set of tests over both pairs of chooser and dropdown, so a difference in behaviour
 * fails for the pair that has it. At the start the stored index sets the entry shown; a pick
 * writes index and language name to the store and asks for scene 0 again, whose localisation then
 * reads the new language. The load happens in a later frame, so tests look at the store and at
 * loadPending() right after a pick, and at labels only after two frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/front_end/game_multi_lang.h"
#include "game/front_end/lang_drop_down.h"
#include "game/front_end/styled_lang_drop_down.h"
#include "game/front_end/text_translator.h"
#include "lang_fixture.h"

namespace bd::testing {
namespace {

// The plain and the styled language dropdown must behave the same.
template <class Chooser, class Box>
struct Kind {
  using ChooserType = Chooser;
  using BoxType = Box;
};
using Kinds = ::testing::Types<Kind<game::LangDropDown, ui::Dropdown>,
                               Kind<game::StyledLangDropDown, ui::RichDropdown>>;

// The tests derive from a class that depends on the type parameter, which is why they reach
// inherited members through `this->`.
template <class K>
class LangDropDownTest : public LangFixture {
 protected:
  using Chooser = typename K::ChooserType;
  using Box = typename K::BoxType;

  LangDropDownTest() {
    writeLanguage("en", "TITLE=Title\n");
    writeLanguage("tr", "TITLE=Başlık\n");
    writeLanguage("de", "TITLE=Titel\n");
  }

  // Scene 0 holds the localisation, a translated label and the dropdown with `entries` entries
  // (the languages en, tr, de in that order, as far as they go).
  void playMenu(size_t entries = 3) {
    // `entries` is captured by value because the builder runs again on a reload, long after
    // playMenu has returned.
    play([this, entries](Scene& s) {
      s.create("GameMultiLang").add<game::GameMultiLang>();
      GameObject& title = s.create("Title");
      label = &title.add<ui::TextLabel>();
      title.add<game::TextTranslator>("TITLE");
      GameObject& object = s.create("Languages");
      box = &object.template add<Box>();
      // The dropdown gets three options whatever `entries` is, so a smaller number leaves options
      // that have no language behind them.
      box->options = {"English", "Türkçe", "Deutsch"};
      chooser = &object.template add<Chooser>();
      const std::vector<std::string> names{"en", "tr", "de"};
      // `entries` must not exceed 3, or the range would run past the end of `names`.
      chooser->myLangs.assign(names.begin(), names.begin() + static_cast<long>(entries));
    });
    frames(1);
  }

  // The builder sets these three anew on each load, so after a reload they point into the new
  // scene.
  ui::TextLabel* label = nullptr;
  Box* box = nullptr;
  Chooser* chooser = nullptr;
};

TYPED_TEST_SUITE(LangDropDownTest, Kinds);

TYPED_TEST(LangDropDownTest, ShowsTheStoredPositionWithoutCountingAsAChange) {
  this->store.setInt("_language_index", 2);
  this->store.setString("_language", "de");
  this->playMenu();
  EXPECT_EQ(this->box->value(), 2);
  // Showing the stored entry must not run the change handler: each start would then ask for a
  // reload, and the reload for another.
  EXPECT_FALSE(this->engine->loadPending());
  EXPECT_EQ(this->label->text, "Titel");
}

TYPED_TEST(LangDropDownTest, EmptyStoreShowsTheFirstEntry) {
  this->playMenu();
  EXPECT_EQ(this->box->value(), 0);
  EXPECT_EQ(this->store.getInt("_language_index", -5), 0);
}

// Three entries allow 0 to 2, so 7 shows entry 2 and -3 shows entry 0.
TYPED_TEST(LangDropDownTest, StoredPositionBeyondTheEntriesShowsTheNearestOne) {
  for (int stored : {7, -3}) {
    this->store.setInt("_language_index", stored);
    this->playMenu();
    EXPECT_EQ(this->box->value(), stored > 0 ? 2 : 0) << stored;
    this->engine.reset();
  }
}

TYPED_TEST(LangDropDownTest, PickingWritesBothKeysAndReloadsTheFirstScene) {
  this->playMenu();
  this->store.setString("marker", "kept");  // the reload is no new game
  prefs::testing::CapturedLog log;
  // The store is written during the pick itself, before any frame runs; only the scene load waits.
  this->box->pick(1);
  EXPECT_EQ(this->store.getInt("_language_index"), 1);
  EXPECT_EQ(this->store.getString("_language"), "tr");
  EXPECT_EQ(this->field(*this->chooser, "index"), "1");
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().back(), "info language changed to tr");
  this->frames(1);  // the reload
  this->frames(1);  // the new scene starts
  EXPECT_EQ(this->scene().index(), 0);
  EXPECT_EQ(this->label->text, "Başlık");
  // This is the new scene's dropdown, so its 1 was read from the store and is not left over from
  // the pick.
  EXPECT_EQ(this->box->value(), 1);
  EXPECT_EQ(this->store.getString("marker"), "kept");
}

TYPED_TEST(LangDropDownTest, EntryWithoutALanguageChangesNothing) {
  this->playMenu(2);
  // Picks "Deutsch" at index 2 while myLangs holds only indexes 0 and 1. The stored index keeps
  // the 0 written when the scene came up.
  this->box->pick(2);
  EXPECT_FALSE(this->store.hasKey("_language"));
  EXPECT_EQ(this->store.getInt("_language_index"), 0);
  EXPECT_FALSE(this->engine->loadPending());
}

TYPED_TEST(LangDropDownTest, GoingAwayTakesTheHandlersWithIt) {
  this->playMenu();
  ASSERT_EQ(this->box->onValueChanged.size(), 1u);
  this->scene().destroy(*this->chooser);
  // The handler has to go together with the chooser, or the next pick would call into a destroyed
  // object.
  EXPECT_EQ(this->box->onValueChanged.size(), 0u);
  this->box->pick(1);
  EXPECT_FALSE(this->engine->loadPending());
}

TYPED_TEST(LangDropDownTest, GoingAwayLeavesTheOtherListenersOfTheDropdown) {
  this->playMenu();
  std::vector<int> heard;
  // Added after the chooser's own handler, so removal must find that one handler and not clear the
  // list or drop the latest.
  this->box->onValueChanged.add([&heard](int picked) { heard.push_back(picked); });
  this->scene().destroy(*this->chooser);
  this->box->pick(1);
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_FALSE(this->engine->loadPending()) << "the chooser's own handler went with it";
}

}  // namespace
}  // namespace bd::testing

// Every translated message of the city's message area fits the rows the area gives it, in every
// shipped language and on the screens where its column is narrowest and widest: a message that
// wraps onto one more row than it was given runs over the next one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/prefs/prefs_test_support.h"
#include "../support/interface_font.h"
#include "engine/core/value.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/render/font_finder.h"
#include "engine/render/font_layout.h"
#include "engine/render/font_set.h"
#include "engine/runtime/engine.h"
#include "engine/ui/widgets.h"
#include "game/front_end/game_multi_lang.h"
#include "game/front_end/text_translator.h"
#include "game/game_types.h"
#include "game/hud/message_area.h"
#include "game/missions/key_finder.h"
#include "game/on_foot/world_bounds.h"
#include "scenes/localisation.h"
#include "scenes/scene_list.h"

namespace bd::scenes {
namespace {

constexpr float kSlack = 0.15f;  // of the font size: what a letter's shape may reach past its line

struct Screen {
  int width;
  int height;
};
// 4:3, where the column is narrowest; 16:9; and a wide phone, where it is widest.
constexpr Screen kScreens[] = {{1024, 768}, {1280, 720}, {844, 390}};

bool fits(render::FontSet& fonts, const ui::TextLabel& label, const ui::Rect& box, float size) {
  const std::vector<render::TextRun> runs{{label.text, {{}, size, false}}};
  const float slack = kSlack * size;
  for (const render::PlacedGlyph& glyph :
       render::layOutText(fonts, runs, box, ui::TextAlign::Centre)) {
    if (glyph.quad.min.x < box.min.x - slack || glyph.quad.max.x > box.max.x + slack ||
        glyph.quad.min.y < box.min.y - slack || glyph.quad.max.y > box.max.y + slack) {
      return false;
    }
  }
  return true;
}

game::LanguageTable languageTable(std::string_view name) {
  return game::parseLanguageFile(
             prefs::testing::readBytes(std::filesystem::path(BLOCKDRIVE_ASSETS_DIR) / "Languages" /
                                       (std::string(name) + ".txt")))
      .entries;
}

TEST(MessageFit, EveryMessageFitsItsRowsInEveryLanguage) {
  const bd::testing::InterfaceFont font = bd::testing::loadInterfaceFont();
  if (!font.missing.empty()) {
    GTEST_SKIP() << font.missing;
  }
  ASSERT_NE(font.fonts, nullptr) << font.error;
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  game::describeAllTypes(types);
  EngineOptions options;
  options.assets = BLOCKDRIVE_ASSETS_DIR;
  Engine engine(store, types, gameScenes(), options);
  engine.start();
  ASSERT_TRUE(engine.requestLoad("SampleScene"));
  engine.loadRequestedNow();
  engine.runFrame(1.0f / 60.0f);
  const std::vector<game::MessageArea*> areas = engine.scene().findAll<game::MessageArea>();
  ASSERT_EQ(areas.size(), 1u);
  game::MessageArea& area = *areas.front();
  // Their rules would hide the hunt's end and the put-back notice at once.
  for (auto* hunt : engine.scene().findAll<game::KeyFinder>()) {
    hunt->setEnabled(false);
  }
  for (auto* bounds : engine.scene().findAll<game::WorldBounds>()) {
    bounds->setEnabled(false);
  }
  int checked = 0;
  for (size_t i = 0; i < area.messages.size(); ++i) {
    const Ref<ui::TextLabel>& message = area.messages[i];
    auto* translator = message ? message->gameObject().get<game::TextTranslator>() : nullptr;
    if (translator == nullptr) {
      continue;  // its rule writes a short text of its own
    }
    const std::string key = toText(types.of(*translator)->field("key")->get(*translator));
    ui::TextLabel& label = *message;
    // A prize or a word under a result shows with its result.
    const int32_t leader = i < area.follows.size() ? area.follows[i] : -1;
    if (leader >= 0) {
      area.messages.at(static_cast<size_t>(leader))->text = "You Win!";
      area.messages.at(static_cast<size_t>(leader))->gameObject().setActive(true);
    }
    // Alone in the area (with its leader), so that no line over it keeps it waiting for room.
    for (size_t j = 0; j < area.messages.size(); ++j) {
      if (j != i && static_cast<int32_t>(j) != leader && area.messages[j]) {
        area.messages[j]->gameObject().setActive(false);
      }
    }
    label.gameObject().setActive(true);
    engine.runFrame(1.0f / 60.0f);  // the translator starts and puts its text on
    for (const ShippedLanguage& language : kShippedLanguages) {
      const game::LanguageTable table = languageTable(language.name);
      const auto text = table.find(key);
      ASSERT_NE(text, table.end()) << language.name << " lacks " << key;
      label.text = text->second;
      for (const Screen& screen : kScreens) {
        engine.setScreenSize(screen.width, screen.height);
        engine.runFrame(0.0f);
        ASSERT_TRUE(label.visible()) << key << " is not up";
        const ui::Rect box = label.screenRect(screen.width, screen.height);
        EXPECT_TRUE(
            fits(*font.fonts, label, box, label.fontSize * label.pixelsPerUnit(screen.height)))
            << language.name << " at " << screen.width << "x" << screen.height << ": \""
            << label.text << "\" runs past its rows";
        ++checked;
      }
    }
    label.gameObject().setActive(false);
    if (leader >= 0) {
      area.messages.at(static_cast<size_t>(leader))->gameObject().setActive(false);
    }
    engine.runFrame(1.0f / 60.0f);
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace bd::scenes

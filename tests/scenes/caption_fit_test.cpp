// Every translated caption of a button fits the button in every shipped language: a caption
// that wraps out of its button or runs past its ends reads as broken, and so does one that
// wraps inside a button with room for one line only.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../engine/prefs/prefs_test_support.h"
#include "../support/interface_font.h"
#include "engine/core/registry.h"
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
#include "scenes/localisation.h"
#include "scenes/scene_list.h"

namespace bd::scenes {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kSlack = 2.0f;  // pixels a letter's own box may lean out, as descenders do
// A line of text needs this many times its size of the button's height to read unhurried.
constexpr float kLineRoom = 1.35f;
constexpr float kEndMargin = 0.3f;  // of the text's size

struct Caption {
  std::string where;  // scene and button
  std::string key;
  ui::Rect box;
  float fontSize;
};

class CaptionFit : public ::testing::Test {
 protected:
  CaptionFit() {
    game::describeAllTypes(types);
    EngineOptions options;
    options.assets = BLOCKDRIVE_ASSETS_DIR;
    engine = std::make_unique<Engine>(store, types, gameScenes(), options);
    engine->start();
  }

  std::string keyOf(Component& translator) const {
    const FieldInfo* info = types.of(translator)->field("key");
    return info != nullptr ? toText(info->get(translator)) : "";
  }

  // The translated captions of the buttons of every scene of the game.
  std::vector<Caption> buttonCaptions() {
    std::vector<Caption> found;
    for (int index = 0; index < engine->scenes().size(); ++index) {
      engine->requestLoad(index);
      engine->loadRequestedNow();
      for (auto* translator : engine->scene().findAll<game::TextTranslator>()) {
        GameObject& object = translator->gameObject();
        const auto* label = object.get<ui::TextLabel>();
        const GameObject* parent = object.parent();
        if (label == nullptr || parent == nullptr || parent->get<ui::Button>() == nullptr) {
          continue;
        }
        found.push_back({engine->scene().name() + " " + parent->name(), keyOf(*translator),
                         label->screenRect(kWidth, kHeight), label->fontSize});
      }
    }
    return found;
  }

  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

bool fits(render::FontSet& fonts, const std::string& text, const Caption& caption) {
  const std::vector<render::TextRun> runs{{text, {{}, caption.fontSize, false}}};
  const std::vector<render::PlacedGlyph> glyphs =
      render::layOutText(fonts, runs, caption.box, ui::TextAlign::Centre);
  const float height = caption.box.max.y - caption.box.min.y;
  if (height < 2.0f * kLineRoom * caption.fontSize && !glyphs.empty()) {
    const auto [low, high] = std::minmax_element(
        glyphs.begin(), glyphs.end(),
        [](const auto& a, const auto& b) { return a.quad.min.y < b.quad.min.y; });
    if (high->quad.min.y - low->quad.min.y > 0.6f * caption.fontSize) {
      return false;  // a second line
    }
  }
  // A caption that runs to its button's ends reads as cut: it keeps a margin at each end.
  const float margin = kEndMargin * caption.fontSize;
  for (const render::PlacedGlyph& glyph : glyphs) {
    if (glyph.quad.min.x < caption.box.min.x + margin - kSlack ||
        glyph.quad.max.x > caption.box.max.x - margin + kSlack ||
        glyph.quad.min.y < caption.box.min.y - kSlack ||
        glyph.quad.max.y > caption.box.max.y + kSlack) {
      return false;
    }
  }
  return true;
}

TEST_F(CaptionFit, EveryButtonCaptionFitsItsButtonInEveryLanguage) {
  const bd::testing::InterfaceFont font = bd::testing::loadInterfaceFont();
  if (!font.missing.empty()) {
    GTEST_SKIP() << font.missing;
  }
  ASSERT_NE(font.fonts, nullptr) << font.error;
  const std::vector<Caption> captions = buttonCaptions();
  ASSERT_FALSE(captions.empty());
  for (const ShippedLanguage& language : kShippedLanguages) {
    const game::LanguageTable table =
        game::parseLanguageFile(
            prefs::testing::readBytes(std::filesystem::path(BLOCKDRIVE_ASSETS_DIR) / "Languages" /
                                      (std::string(language.name) + ".txt")))
            .entries;
    for (const Caption& caption : captions) {
      const auto text = table.find(caption.key);
      ASSERT_NE(text, table.end()) << language.name << " lacks " << caption.key;
      EXPECT_TRUE(fits(*font.fonts, text->second, caption))
          << language.name << ": \"" << text->second << "\" overflows " << caption.where;
    }
  }
}

}  // namespace
}  // namespace bd::scenes

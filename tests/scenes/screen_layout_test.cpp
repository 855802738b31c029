// Lays out every scene and HUD of the game on the screens of today's devices and checks that each
// shown widget lies whole on the screen and clear of every other one it is not meant to lie on.
// The game is put in each state by a script: the README pictures' scripts, and those beside this
// file for the panels; each of their `screenshot` lines is a state checked.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/automation/script_driver.h"
#include "engine/core/game_object.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/render/camera.h"
#include "engine/render/font_finder.h"
#include "engine/render/font_layout.h"
#include "engine/render/ui_draw_order.h"
#include "engine/runtime/engine.h"
#include "engine/settings/settings.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"
#include "game/game_types.h"
#include "game/hud/mission_way_point.h"
#include "game/hud/turn_phone_notice.h"
#include "scenes/scene_list.h"

namespace bd::testing {
namespace {

namespace fs = std::filesystem;

struct ScreenShape {
  int width;
  int height;
  // A browser's window on the smallest phones, whose pixels are the page's (CSS) pixels: the
  // sizes a finger and an eye need are checked there.
  bool smallestPhone = false;
};

// 16:9, 20:9, 16:10, 4:3 and 20:9 again at the largest size; the smallest phones held sideways
// in a browser; and a phone held upright.
constexpr ScreenShape kShapes[] = {{1280, 720},  {2400, 1080},     {2560, 1600},     {1024, 768},
                                   {3200, 1440}, {844, 390, true}, {740, 360, true}, {390, 844}};

constexpr float kSlack = 0.5f;  // pixels: rounding, not overlap
constexpr float kSmallestTextPixels = 14.0f;
constexpr float kAspectSlack = 0.03f;
// How far from its bottom corner, in units of a screen 720 tall, a thumb reaches.
constexpr float kThumbReach = 400.0f;
// On the smallest phones: a capital letter this many pixels tall at least, and a touch target
// this many pixels on its short side at least (the common guideline for phones).
constexpr float kSmallestCapitalPixels = 11.0f;
constexpr float kSmallestTouchPixels = 44.0f;

struct Shown {
  const ui::Widget* widget;
  ui::Rect rect;
};

std::string nameOf(const ui::Widget& widget) {
  std::string path = widget.gameObject().name();
  for (const GameObject* o = widget.gameObject().parent(); o != nullptr; o = o->parent()) {
    path = o->name() + "/" + path;
  }
  return path;
}

std::string describe(const ui::Rect& r) {
  std::ostringstream out;
  out << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
  return out.str();
}

bool isAncestor(const GameObject& above, const GameObject& below) {
  for (const GameObject* o = below.parent(); o != nullptr; o = o->parent()) {
    if (o == &above) {
      return true;
    }
  }
  return false;
}

// A caption on its button, a picture inside its frame: parts of one object or of its branch.
bool sameBranch(const ui::Widget& a, const ui::Widget& b) {
  const GameObject& oa = a.gameObject();
  const GameObject& ob = b.gameObject();
  return &oa == &ob || isAncestor(oa, ob) || isAncestor(ob, oa);
}

// The full-screen widget a widget belongs to (itself or an object above it), if any: what lies
// on such a backdrop is part of it, and the later controls are drawn over the whole of it.
const GameObject* backdropOf(const ui::Widget& widget) {
  for (const GameObject* o = &widget.gameObject(); o != nullptr; o = o->parent()) {
    for (const auto& component : o->components()) {
      const auto* w = dynamic_cast<const ui::Widget*>(component.get());
      if (w != nullptr && w->layout.fillScreen) {
        return o;
      }
    }
  }
  return nullptr;
}

// A label with no text shows nothing.
bool showsSomething(const ui::Widget& widget) {
  const auto* label = dynamic_cast<const ui::Label*>(&widget);
  return label == nullptr || !label->text.empty();
}

// A full-screen widget, or a panel that shades the whole screen behind it.
bool coversWhatCameBefore(const ui::Widget& widget) {
  const auto* image = dynamic_cast<const ui::Image*>(&widget);
  return widget.layout.fillScreen || (image != nullptr && image->dimsBehind);
}

// What a player sees, in draw order: a full-screen widget hides everything drawn before it, so
// only it and what comes after are laid out against each other.
std::vector<Shown> shownWidgets(const Scene& scene, int width, int height) {
  std::vector<Shown> shown;
  for (const ui::Canvas* canvas : render::canvasesInDrawOrder(scene)) {
    if (canvas->behindScene) {
      continue;  // a backdrop behind the 3D scene
    }
    for (const ui::Widget* widget : render::widgetsInDrawOrder(*canvas)) {
      if (coversWhatCameBefore(*widget)) {
        shown.clear();
      }
      if (showsSomething(*widget)) {
        shown.push_back({widget, widget->screenRect(width, height)});
      }
    }
  }
  return shown;
}

bool overlap(const ui::Rect& a, const ui::Rect& b) {
  return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kSlack &&
         std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kSlack;
}

bool onScreen(const ui::Rect& r, int width, int height) {
  return r.min.x >= -kSlack && r.min.y >= -kSlack &&
         r.max.x <= static_cast<float>(width) + kSlack &&
         r.max.y <= static_cast<float>(height) + kSlack;
}

// The interface's font, or null where the machine has none (the text is then not measured).
render::FontSet* interfaceFont() {
  static std::unique_ptr<render::FontSet> font = [] {
    std::string error;
    return render::FontSet::load(render::findFont(""), error);
  }();
  return font.get();
}

// The checks of one state on one screen; each fault is a line of `faults`.
class LayoutCheck {
 public:
  // `phone`: the sizes a finger and an eye need on the smallest phones are checked too.
  LayoutCheck(const Scene& scene, const ScreenShape& shape, bool phone)
      : width_(shape.width),
        height_(shape.height),
        smallestPhone_(shape.smallestPhone),
        phone_(phone) {
    shown_ = shownWidgets(scene, width_, height_);
    scene_ = &scene;
  }

  void run(std::vector<std::string>& faults) {
    for (size_t i = 0; i < shown_.size(); ++i) {
      whole(shown_[i], faults);
      readable(shown_[i], faults);
      if (phone_) {
        readableOnAPhone(shown_[i], faults);
        bigEnoughToTouch(shown_[i], faults);
      }
      textFits(shown_[i], faults);
      inShape(shown_[i], faults);
      underTheThumb(shown_[i], faults);
      hitWhereDrawn(shown_[i], faults);
      for (size_t j = i + 1; j < shown_.size(); ++j) {
        apart(shown_[i], shown_[j], faults);
      }
    }
  }

 private:
  // A picture that fills the screen may be cut at its sides to keep its shape.
  void whole(const Shown& s, std::vector<std::string>& faults) const {
    if (!s.widget->layout.fillScreen && !onScreen(s.rect, width_, height_)) {
      faults.push_back(nameOf(*s.widget) + " leaves the screen: " + describe(s.rect));
    }
  }

  // On the smallest phones the stricter measure below holds, at the usual scale.
  void readable(const Shown& s, std::vector<std::string>& faults) const {
    const auto* label = dynamic_cast<const ui::Label*>(s.widget);
    if (!smallestPhone_ && label != nullptr &&
        label->fontSize * label->pixelsPerUnit(height_) < kSmallestTextPixels) {
      faults.push_back(nameOf(*s.widget) + " has text too small to read");
    }
  }

  // Measured as the font draws a capital letter at the label's size.
  void readableOnAPhone(const Shown& s, std::vector<std::string>& faults) const {
    const auto* label = dynamic_cast<const ui::Label*>(s.widget);
    render::FontSet* font = interfaceFont();
    if (label == nullptr || font == nullptr) {
      return;
    }
    const float size = label->fontSize * label->pixelsPerUnit(height_);
    const std::vector<render::PlacedGlyph> letter = render::layOutText(
        *font, {{"H", {label->colour, size, false}}}, s.rect, ui::TextAlign::Centre);
    const float tall = letter.empty() ? 0.0f : letter[0].quad.max.y - letter[0].quad.min.y;
    if (tall < kSmallestCapitalPixels) {
      std::ostringstream out;
      out << nameOf(*s.widget) << "'s capitals are " << tall << " pixels tall";
      faults.push_back(out.str());
    }
  }

  // What a finger presses or drags: buttons, sticks, the wheel, sliders and lists.
  void bigEnoughToTouch(const Shown& s, std::vector<std::string>& faults) const {
    const ui::Widget& w = *s.widget;
    const auto* button = dynamic_cast<const ui::Button*>(&w);
    const bool touched = (button != nullptr && button->usable()) ||
                         dynamic_cast<const ui::Joystick*>(&w) != nullptr ||
                         dynamic_cast<const ui::SteeringWheel*>(&w) != nullptr ||
                         dynamic_cast<const ui::Slider*>(&w) != nullptr ||
                         dynamic_cast<const ui::Dropdown*>(&w) != nullptr;
    if (!touched || w.layout.fillScreen || (button != nullptr && !button->usable())) {
      return;
    }
    const float shortSide = std::min(s.rect.max.x - s.rect.min.x, s.rect.max.y - s.rect.min.y);
    if (shortSide < kSmallestTouchPixels - kSlack) {
      std::ostringstream out;
      out << nameOf(w) << " is " << shortSide << " pixels on its short side";
      faults.push_back(out.str());
    }
  }

  // A label's text, laid out as it is drawn, stays inside the label's place.
  void textFits(const Shown& s, std::vector<std::string>& faults) const {
    const auto* label = dynamic_cast<const ui::Label*>(s.widget);
    render::FontSet* font = interfaceFont();
    if (label == nullptr || font == nullptr) {
      return;
    }
    const float size = label->fontSize * label->pixelsPerUnit(height_);
    const std::vector<render::TextRun> runs =
        dynamic_cast<const ui::RichTextLabel*>(label) != nullptr
            ? render::parseRichText(label->text, {label->colour, size, false})
            : std::vector<render::TextRun>{{label->text, {label->colour, size, false}}};
    const float slack = 0.15f * size;  // what a letter's shape may reach past its line
    for (const render::PlacedGlyph& glyph : render::layOutText(*font, runs, s.rect, label->align)) {
      if (glyph.quad.min.x < s.rect.min.x - slack || glyph.quad.max.x > s.rect.max.x + slack ||
          glyph.quad.min.y < s.rect.min.y - slack || glyph.quad.max.y > s.rect.max.y + slack) {
        faults.push_back(nameOf(*s.widget) + " cannot hold its text \"" + label->text + "\"");
        return;
      }
    }
  }

  // A whole picture (not one drawn stretched from its borders) is shown in the shape it was
  // made in; a bar that empties is cut, not squeezed, so it is the shape of its whole.
  void inShape(const Shown& s, std::vector<std::string>& faults) const {
    const auto* image = dynamic_cast<const ui::Image*>(s.widget);
    if (image == nullptr || image->layout.fillScreen) {
      return;
    }
    const render::SpriteRecipe& recipe = image->engine().sprites().recipeOf(image->sprite);
    const Vec2 size = s.rect.max - s.rect.min;
    if (recipe.border > 0.0f || size.y <= 0.0f) {
      return;
    }
    const float shown = size.x / size.y;
    if (std::abs(shown / image->spriteAspect() - 1.0f) > kAspectSlack) {
      std::ostringstream out;
      out << nameOf(*s.widget) << " shows " << image->sprite << " at " << shown << ":1, not "
          << image->spriteAspect() << ":1";
      faults.push_back(out.str());
    }
  }

  // The sticks steer under the left thumb, the pedals under the right one, on any screen.
  void underTheThumb(const Shown& s, std::vector<std::string>& faults) const {
    const ui::Widget& w = *s.widget;
    const auto* button = dynamic_cast<const ui::Button*>(&w);
    const bool stick = dynamic_cast<const ui::Joystick*>(&w) != nullptr ||
                       dynamic_cast<const ui::SteeringWheel*>(&w) != nullptr ||
                       dynamic_cast<const ui::AxisButton*>(&w) != nullptr;
    const bool pedal = button != nullptr && (button->onPress.has("CarCont.GasPressed") ||
                                             button->onPress.has("CarCont.BreakPressed"));
    if (!stick && !pedal) {
      return;
    }
    const Vec2 corner(pedal ? static_cast<float>(width_) : 0.0f, 0.0f);
    const float reach = kThumbReach * w.pixelsPerUnit(height_);
    if (glm::distance(s.rect.centre(), corner) > reach) {
      faults.push_back(nameOf(w) + " is out of the " + (pedal ? "right" : "left") +
                       " thumb's reach");
    }
  }

  // A finger on the middle of a usable button reaches that button.
  void hitWhereDrawn(const Shown& s, std::vector<std::string>& faults) const {
    const auto* button = dynamic_cast<const ui::Button*>(s.widget);
    if (button == nullptr || !button->usable() || s.widget->layout.fillScreen) {
      return;
    }
    const ui::Button* hit = ui::UiSystem::buttonAt(*scene_, s.rect.centre(), width_, height_);
    if (hit != button) {
      faults.push_back(nameOf(*s.widget) + " is not the button under its own middle (" +
                       (hit != nullptr ? nameOf(*hit) : std::string("none")) + " is)");
    }
  }

  void apart(const Shown& a, const Shown& b, std::vector<std::string>& faults) {
    const GameObject* backdrop = backdropOf(*a.widget);
    const bool overTheBackdrop = backdrop != nullptr && backdrop != &b.widget->gameObject() &&
                                 !isAncestor(*backdrop, b.widget->gameObject());
    if (overTheBackdrop || sameBranch(*a.widget, *b.widget) || !overlap(a.rect, b.rect)) {
      return;
    }
    // A button and its picture are one thing to the player: told once.
    if (!toldPairs_.insert({&a.widget->gameObject(), &b.widget->gameObject()}).second) {
      return;
    }
    faults.push_back(nameOf(*a.widget) + " " + describe(a.rect) + " and " + nameOf(*b.widget) +
                     " " + describe(b.rect) + " overlap");
  }

  const Scene* scene_ = nullptr;
  int width_;
  int height_;
  bool smallestPhone_;
  bool phone_;
  std::vector<Shown> shown_;
  std::set<std::pair<const GameObject*, const GameObject*>> toldPairs_;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The notice of an upright screen covers it whole: nothing of the game shows beside it.
void expectOnlyTheNotice(const Scene& scene, int width, int height, const std::string& state) {
  for (const Shown& s : shownWidgets(scene, width, height)) {
    bool inNotice = false;
    for (const GameObject* o = &s.widget->gameObject(); o != nullptr; o = o->parent()) {
      inNotice = inNotice || o->get<game::TurnPhoneNotice>() != nullptr;
    }
    EXPECT_TRUE(inNotice) << state << " at " << width << "x" << height << ": " << nameOf(*s.widget)
                          << " shows beside the notice";
  }
}

bool partOf(const GameObject& object, const GameObject& branch) {
  return &object == &branch || isAncestor(branch, object);
}

// The car's marker of the view in use, pinned to each edge of the screen and to its side for a car
// behind, lies whole on the screen and clear of every other widget shown, whatever the HUD.
void checkPinnedMarker(Scene& scene, int width, int height, std::vector<std::string>& faults) {
  const render::Camera* camera = render::Camera::main(scene);
  auto* way = camera != nullptr ? camera->gameObject().get<game::MissionWayPoint>() : nullptr;
  if (way == nullptr || !way->enabled() || !way->img || !way->metr) {
    return;
  }
  GameObject& marker = way->img->gameObject();
  const bool wasShown = marker.activeSelf();
  marker.setActive(true);  // a car near enough hides it, but it would be pinned the same
  const GameObject& viewer = way->gameObject();
  const Vec2 screen(static_cast<float>(width), static_cast<float>(height));
  const auto along = [&](Vec2 pixel) {
    const render::Ray ray = camera->screenRay(pixel, width, height);
    return ray.origin + ray.direction * 80.0f;
  };
  const std::pair<const char*, Vec3> pins[] = {
      {"left", along({-screen.x, 0.5f * screen.y})},
      {"right", along({2.0f * screen.x, 0.5f * screen.y})},
      {"top", along({0.5f * screen.x, 2.0f * screen.y})},
      {"bottom", along({0.5f * screen.x, -screen.y})},
      {"behind", viewer.position() - viewer.forward() * 60.0f + Vec3(0.0f, 1.0f, 0.0f)},
  };
  constexpr float kCarHeight = 1.5f;
  const std::vector<Shown> shown = shownWidgets(scene, width, height);
  const bool underAVeil = std::none_of(shown.begin(), shown.end(), [&](const Shown& s) {
    return &s.widget->gameObject() == &marker;
  });
  for (const auto& [side, point] : pins) {
    if (underAVeil) {
      break;  // a panel over the whole screen hides it
    }
    way->placeMarkerFor(point, kCarHeight);
    for (const ui::Widget* part : {static_cast<const ui::Widget*>(way->img.get()),
                                   static_cast<const ui::Widget*>(way->metr.get())}) {
      const ui::Rect rect = part->screenRect(width, height);
      const std::string what = std::string("the marker pinned ") + side + ": " + nameOf(*part);
      if (!onScreen(rect, width, height)) {
        faults.push_back(what + " leaves the screen: " + describe(rect));
      }
      for (const Shown& s : shown) {
        if (!s.widget->layout.fillScreen && !partOf(s.widget->gameObject(), marker) &&
            overlap(rect, s.rect)) {
          faults.push_back(what + " " + describe(rect) + " lies on " + nameOf(*s.widget) + " " +
                           describe(s.rect));
        }
      }
    }
  }
  marker.setActive(wasShown);
}

struct Run {
  const char* script;
  double uiScale;        // the player's setting
  const char* language;  // the one chosen in the saved game
};

// Plays a script on the game itself over a fresh memory store; at each of its screenshots the
// state is laid out on every screen shape, then the first shape is put back.
class ScreenLayoutTest : public ::testing::TestWithParam<Run> {
 protected:
  void play(const fs::path& script) {
    game::describeAllTypes(types_);
    store_.setString("_language", GetParam().language);
    const fs::path assets = BLOCKDRIVE_ASSETS_DIR;
    // ctest runs each case in a process of its own, side by side: each needs its own file.
    const fs::path own = fs::path(::testing::TempDir()) /
                         ("screen_layout_settings_" + std::to_string(::getpid()) + ".toml");
    std::ofstream(own) << readFile(fs::path(BLOCKDRIVE_SOURCE_DIR) / "tests/scenarios/offline.toml")
                       << "\n[ui]\nscale = " << GetParam().uiScale << "\n";
    std::string error;
    std::optional<Settings> settings = Settings::loadNamed(assets / "settings.toml", own, error);
    ASSERT_TRUE(settings.has_value()) << error;
    EngineOptions options;
    options.assets = assets;
    options.today = "2026-05-01";
    engine_ = std::make_unique<Engine>(store_, types_, scenes::gameScenes(), options, *settings);
    ASSERT_FLOAT_EQ(engine_->uiScale(), static_cast<float>(GetParam().uiScale));
    scenes::addGameAssets(*engine_);
    automation::DriverOptions driver;
    driver.screenshot = [this](const std::string& file) {
      checkEveryShape(file);
      return true;
    };
    std::ostringstream out;
    const int status = automation::runScriptText(readFile(script), *engine_, out, driver, [this] {
      engine_->start();
      engine_->runFrame(1.0f / 60.0f);
    });
    EXPECT_EQ(status, automation::kAllHeld) << out.str();
    EXPECT_GT(states_, 0) << "the script shows no state to check";
  }

  void checkEveryShape(const std::string& state) {
    ++states_;
    for (const ScreenShape& shape : kShapes) {
      engine_->setScreenSize(shape.width, shape.height);
      // What the game places by the screen's size follows it; the marker keeps clear of what
      // the frame before laid out, so it takes a second frame.
      engine_->runFrame(0.0f);
      engine_->runFrame(0.0f);
      if (shape.height > shape.width) {
        expectOnlyTheNotice(engine_->scene(), shape.width, shape.height, state);
      }
      std::vector<std::string> faults;
      // The player's own smaller scale is theirs: the phone's sizes are checked at the usual one.
      const bool phone = shape.smallestPhone && GetParam().uiScale == 1.0;
      LayoutCheck(engine_->scene(), shape, phone).run(faults);
      if (shape.height < shape.width) {
        checkPinnedMarker(engine_->scene(), shape.width, shape.height, faults);
      }
      for (const std::string& fault : faults) {
        ADD_FAILURE() << state << " at " << shape.width << "x" << shape.height << ": " << fault;
      }
    }
    engine_->setScreenSize(kShapes[0].width, kShapes[0].height);
    engine_->runFrame(0.0f);
  }

  prefs::MemoryPrefStore store_;
  TypeRegistry types_;
  std::unique_ptr<Engine> engine_;
  int states_ = 0;
};

TEST_P(ScreenLayoutTest, EveryShownWidgetIsWholeAndClearOfTheOthers) {
  const fs::path source = BLOCKDRIVE_SOURCE_DIR;
  const std::string name = std::string(GetParam().script) + ".txt";
  const fs::path inWindowTests = source / "tests/window" / name;
  play(fs::exists(inWindowTests) ? inWindowTests : source / "tests/scenes/layout_scripts" / name);
}

// Every script in English at the usual size and the ends of the range the setting takes, and in
// the other languages, whose words are longer, at the usual size.
std::vector<Run> everyRun() {
  std::vector<Run> runs;
  const auto addEveryScript = [&runs](double scale, const char* language) {
    for (const char* script : {"menus", "city", "driving", "race", "jetpack", "plane",
                               "menu_panels", "selection_panels", "city_panels", "first_seconds"}) {
      runs.push_back({script, scale, language});
    }
  };
  for (const double scale : std::set<double>{1.0, kSmallestUiScale, kLargestUiScale}) {
    addEveryScript(scale, "en");
  }
  addEveryScript(1.0, "de");
  addEveryScript(1.0, "tr");
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenLayoutTest, ::testing::ValuesIn(everyRun()),
                         [](const ::testing::TestParamInfo<Run>& info) {
                           return std::string(info.param.script) + "_at_" +
                                  std::to_string(static_cast<int>(info.param.uiScale * 100)) + "_" +
                                  info.param.language;
                         });

}  // namespace
}  // namespace bd::testing

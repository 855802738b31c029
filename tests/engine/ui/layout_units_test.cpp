#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "engine/settings/settings.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace bd::ui {
namespace {

void expectRect(const Rect& r, Vec2 min, Vec2 max, const char* what) {
  EXPECT_NEAR(r.min.x, min.x, 0.01f) << what;
  EXPECT_NEAR(r.min.y, min.y, 0.01f) << what;
  EXPECT_NEAR(r.max.x, max.x, 0.01f) << what;
  EXPECT_NEAR(r.max.y, max.y, 0.01f) << what;
}

// One scene of widgets in an engine whose settings the test writes.
class LayoutUnitsTest : public ::testing::Test {
 protected:
  void start(const char* settings = "") {
    SceneList list;
    list.add("Only", [](Scene&) {});
    engine = std::make_unique<Engine>(store, types, std::move(list), EngineOptions{},
                                      Settings::fromText(settings));
    engine->start();
  }
  template <class W>
  W& widget(Layout layout) {
    W& made = engine->scene().create("W").add<W>();
    made.layout = layout;
    return made;
  }

  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

// A unit is the screen's height over 720: the same place on screens of any size and shape.
TEST_F(LayoutUnitsTest, OffsetAndSizeScaleWithTheScreensHeight) {
  start();
  const Image& corner = widget<Image>({{1.0f, 1.0f}, {-100.0f, -50.0f}, {80.0f, 40.0f}});
  const struct {
    int width, height;
    Vec2 min, max;
  } cases[] = {
      {1280, 720, {1140, 650}, {1220, 690}},
      {2400, 1080, {2400 - 210, 1080 - 105}, {2400 - 90, 1080 - 45}},
      {1024, 768, {1024 - 149.333f, 768 - 74.667f}, {1024 - 64, 768 - 32}},
  };
  for (const auto& c : cases) {
    expectRect(corner.screenRect(c.width, c.height), c.min, c.max, "corner");
  }
}

TEST_F(LayoutUnitsTest, ThePlayersScaleSizesTheInterfaceAndOutOfRangeIsIgnored) {
  const struct {
    const char* settings;
    float unitAt720;
  } cases[] = {{"", 1.0f},
               {"[ui]\nscale = 0.9", 0.9f},
               {"[ui]\nscale = 0.8", 0.8f},
               {"[ui]\nscale = 1.2", 1.0f},
               {"[ui]\nscale = 0.5", 1.0f},
               {"[ui]\nscale = \"big\"", 1.0f}};
  for (const auto& c : cases) {
    start(c.settings);
    const Label& label = widget<TextLabel>({{0.5f, 0.5f}, {100.0f, 0.0f}, {200.0f, 40.0f}});
    EXPECT_FLOAT_EQ(label.pixelsPerUnit(720), c.unitAt720) << c.settings;
    const float half = 100.0f * c.unitAt720;
    expectRect(label.screenRect(1280, 720), {640.0f, 360.0f - 20.0f * c.unitAt720},
               {640.0f + 2.0f * half, 360.0f + 20.0f * c.unitAt720}, c.settings);
  }
}

// The default sprite is 64 x 64: a picture that keeps its shape is a square inside its place, or
// a square over the whole screen when it fills it.
TEST_F(LayoutUnitsTest, APictureThatKeepsItsShapeFitsInsideOrCoversTheScreen) {
  start();
  Image& fitted = widget<Image>({{0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 100.0f}});
  fitted.preserveAspect = true;
  expectRect(fitted.screenRect(1280, 720), {590, 310}, {690, 410}, "fitted");
  Image& covering = widget<Image>({});
  covering.layout.fillScreen = true;
  covering.preserveAspect = true;
  expectRect(covering.screenRect(1280, 720), {0, -280}, {1280, 1000}, "covering");
  covering.preserveAspect = false;
  expectRect(covering.screenRect(1280, 720), {0, 0}, {1280, 720}, "stretched");
}

// Taps find a widget where it is drawn on a screen of another size.
TEST_F(LayoutUnitsTest, HitTestingUsesTheScaledRectangles) {
  start();
  Button& button = widget<Button>({{0.0f, 0.0f}, {100.0f, 100.0f}, {100.0f, 100.0f}});
  EXPECT_EQ(UiSystem::buttonAt(engine->scene(), {280.0f, 280.0f}, 2560, 1440), &button);
  EXPECT_EQ(UiSystem::buttonAt(engine->scene(), {160.0f, 160.0f}, 1280, 720), nullptr);
}

}  // namespace
}  // namespace bd::ui

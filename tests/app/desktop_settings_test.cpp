#include "app/desktop_settings.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/scene_scale.h"
#include "engine/core/registry.h"
#include "engine/settings/settings.h"
#include "game/game_types.h"

namespace bd::app {
namespace {

class DesktopSettingsRead : public ::testing::Test {
 protected:
  DesktopSettingsRead() : previous_(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>(
        "desktop-test", std::make_shared<spdlog::sinks::ostream_sink_st>(log_));
    logger->set_pattern("%v");
    spdlog::set_default_logger(logger);
    game::describeAllTypes(types_);
  }
  ~DesktopSettingsRead() override { spdlog::set_default_logger(previous_); }

  std::ostringstream log_;
  std::shared_ptr<spdlog::logger> previous_;
  TypeRegistry types_;
};

// Every key, pad button and operation the game ships with is one the game has.
TEST_F(DesktopSettingsRead, TheShippedSettingsAreReadWithoutAWord) {
  const Settings shipped =
      Settings::load(std::string(BLOCKDRIVE_ASSETS_DIR) + "/settings.toml", std::nullopt);
  const DesktopSettings desktop = DesktopSettings::from(shipped, types_);
  EXPECT_EQ(log_.str(), "");
  EXPECT_EQ(desktop.bindings.heldButtons.size(), 9u);
  EXPECT_EQ(desktop.bindings.pauseOperations.size(), 2u);
  EXPECT_TRUE(desktop.vsync);
  EXPECT_EQ(desktop.renderScale.mode, RenderScaleSetting::Mode::ByScreen);
}

TEST_F(DesktopSettingsRead, AWindowFlagIsOnlyTrueOrFalse) {
  const DesktopSettings desktop =
      DesktopSettings::from(Settings::fromText("[window]\nfullscreen = 3\nshow_fps = 1"), types_);
  EXPECT_FALSE(desktop.fullscreen);
  EXPECT_FALSE(desktop.showFps);
  EXPECT_EQ(log_.str(),
            "setting window.fullscreen is a whole number, not true or false; false is used\n"
            "setting window.show_fps is a whole number, not true or false; false is used\n");
}

// A share of the screen, a word for a mode, or the shipped "screen" with a word saying why.
TEST_F(DesktopSettingsRead, TheRenderScaleIsAShareAWordOrTheScreensChoice) {
  using Mode = RenderScaleSetting::Mode;
  struct Case {
    const char* value;
    Mode mode;
    float fixed;
    const char* warning;
  };
  const Case cases[] = {
      {"0.5", Mode::Fixed, 0.5f, ""},
      {"1", Mode::Fixed, 1.0f, ""},
      {"0.25", Mode::Fixed, 0.25f, ""},
      {"\"auto\"", Mode::Automatic, 1.0f, ""},
      {"\"screen\"", Mode::ByScreen, 1.0f, ""},
      {"0.1", Mode::ByScreen, 1.0f,
       "setting render.scale = 0.1 is out of range: it takes 0.25 to 1; \"screen\" is used\n"},
      {"1.5", Mode::ByScreen, 1.0f,
       "setting render.scale = 1.5 is out of range: it takes 0.25 to 1; \"screen\" is used\n"},
      {"nan", Mode::ByScreen, 1.0f,
       "setting render.scale = nan is not a number: it takes 0.25 to 1; \"screen\" is used\n"},
      {"\"Auto\"", Mode::ByScreen, 1.0f,
       "setting render.scale = \"Auto\" is neither a number from 0.25 to 1 nor \"auto\" nor "
       "\"screen\"; \"screen\" is used\n"},
      {"true", Mode::ByScreen, 1.0f,
       "setting render.scale is true or false, not a number; \"screen\" is used\n"},
  };
  for (const Case& c : cases) {
    log_.str("");
    const Settings settings = Settings::fromText(std::string("[render]\nscale = ") + c.value);
    const RenderScaleSetting read = RenderScaleSetting::from(settings);
    EXPECT_EQ(read.mode, c.mode) << c.value;
    EXPECT_FLOAT_EQ(read.fixed, c.fixed) << c.value;
    EXPECT_EQ(log_.str(), c.warning) << c.value;
  }
}

// What the setting makes of each frame's scale.

RenderScaleSetting settingOf(RenderScaleSetting::Mode mode, float fixed = 1.0f) {
  RenderScaleSetting setting;
  setting.mode = mode;
  setting.fixed = fixed;
  return setting;
}

// Frames far over a 60 Hz budget, enough for the automatic scale to go as low as it may.
float afterSlowFrames(SceneScale& scale, int pixelsW, int pixelsH, int pointsW) {
  for (int i = 0; i < 20 * render::RenderScaleControl::kWindow; ++i) {
    scale.next(pixelsW, pixelsH, pointsW);
    scale.frameTook(200.0f);
  }
  return scale.next(pixelsW, pixelsH, pointsW);
}

// Who decides the scale: the setting's number, or the automatic scale where the setting or the
// screen asks for it; the browser's floor is one pixel per CSS pixel.
TEST(SceneScale, TheSettingTheScreenAndThePlatformDecide) {
  struct Case {
    const char* what;
    RenderScaleSetting setting;
    bool inBrowser;
    int pixelsW, pixelsH, pointsW;
    bool automatic;
    float slowest;  // the scale after slow frames
  };
  const Case cases[] = {
      {"a fixed share", settingOf(RenderScaleSetting::Mode::Fixed, 0.7f), true, 2532, 1170, 844,
       false, 0.7f},
      {"a small desktop screen", settingOf(RenderScaleSetting::Mode::ByScreen), false, 1280, 720,
       1280, false, 1.0f},
      {"a large desktop screen", settingOf(RenderScaleSetting::Mode::ByScreen), false, 2400, 1080,
       2400, true, 0.5f},
      {"automatic on a small one", settingOf(RenderScaleSetting::Mode::Automatic), false, 1280, 720,
       1280, true, 0.5f},
      {"a phone at pixel ratio 3", settingOf(RenderScaleSetting::Mode::ByScreen), true, 2532, 1170,
       844, true, 1.0f / 3.0f},
      {"a page at pixel ratio 1", settingOf(RenderScaleSetting::Mode::ByScreen), true, 844, 390,
       844, true, 1.0f},
  };
  for (const Case& c : cases) {
    SceneScale scale(c.setting, 60, c.inBrowser);
    EXPECT_FLOAT_EQ(scale.next(c.pixelsW, c.pixelsH, c.pointsW),
                    c.setting.mode == RenderScaleSetting::Mode::Fixed ? c.setting.fixed : 1.0f)
        << c.what;
    EXPECT_EQ(scale.automatic(), c.automatic) << c.what;
    EXPECT_NEAR(afterSlowFrames(scale, c.pixelsW, c.pixelsH, c.pointsW), c.slowest, 1e-4f)
        << c.what;
  }
}

// A large window made small again draws every pixel, whatever the automatic scale had reached.
TEST(SceneScale, AWindowMadeSmallLeavesTheAutomaticScale) {
  SceneScale scale(settingOf(RenderScaleSetting::Mode::ByScreen), 60, false);
  ASSERT_FLOAT_EQ(afterSlowFrames(scale, 2400, 1080, 2400), 0.5f);
  EXPECT_FLOAT_EQ(scale.next(1280, 720, 1280), 1.0f);
  EXPECT_FALSE(scale.automatic());
}

}  // namespace
}  // namespace bd::app

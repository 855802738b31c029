#include "app/desktop_settings.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>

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

}  // namespace
}  // namespace bd::app

/*
 * Checks how the configured interface font is picked, using real files in a temporary folder and a
 * default logger that writes into a string. The fixture finds the system's usual font and passes a
 * path through settings text to the chooser; the tests then compare the path returned and the
 * words logged. Where no system font is found, both tests skip.
 */
#include "app/interface_font.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/render/font_finder.h"
#include "engine/settings/settings.h"

namespace bd::app {
namespace {

namespace fs = std::filesystem;

class InterfaceFont : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's folder.
  InterfaceFont() : folder_(fs::temp_directory_path() / ("bd-font-" + std::to_string(getpid()))) {
    fs::create_directories(folder_);
    auto logger = std::make_shared<spdlog::logger>(
        "font-test", std::make_shared<spdlog::sinks::ostream_sink_st>(log_));
    logger->set_pattern("%v");
    spdlog::set_default_logger(logger);
  }
  ~InterfaceFont() override {
    spdlog::set_default_logger(previous_);
    fs::remove_all(folder_);
  }

  fs::path choose(const std::string& configured) {
    return chooseInterfaceFont(Settings::fromText("[ui]\nfont = '" + configured + "'\n"), usual_);
  }

  fs::path folder_;
  // The game's own font, as a system has it installed; the tests need a real one.
  fs::path usual_ = render::findFont("");
  std::ostringstream log_;
  // Member initialisers run before the constructor body, so this holds the logger from before the
  // swap. The destructor puts it back while log_, which the test logger writes to, still exists.
  std::shared_ptr<spdlog::logger> previous_ = spdlog::default_logger();
};

TEST_F(InterfaceFont, AFontThatCannotBeUsedGivesWayToTheUsualOneAndIsNamed) {
  if (usual_.empty()) {
    GTEST_SKIP() << "no system font to fall back on";
  }
  const fs::path junk = folder_ / "junk.ttf";
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the font is tried.
  std::ofstream(junk) << std::string(2000, 'x');
  for (const fs::path& bad : {junk, folder_, folder_ / "missing.ttf"}) {
    log_.str("");
    EXPECT_EQ(choose(bad.string()), usual_) << bad;
    const std::string said = log_.str();
    EXPECT_NE(said.find("setting ui.font = "), std::string::npos) << said;
    EXPECT_NE(said.find(bad.string()), std::string::npos) << said;
    EXPECT_NE(said.find("the interface uses " + usual_.string() + " instead"), std::string::npos)
        << said;
    EXPECT_EQ(said.find("install"), std::string::npos) << said;
  }
}

TEST_F(InterfaceFont, AUsableFontIsTakenAndNoneSetMeansTheUsualOne) {
  if (usual_.empty()) {
    GTEST_SKIP() << "no system font to use";
  }
  const fs::path copy = folder_ / "Mine.ttf";
  fs::copy_file(usual_, copy);
  EXPECT_EQ(choose(copy.string()), copy);
  EXPECT_EQ(choose(""), usual_);
  EXPECT_EQ(log_.str(), "");
}

}  // namespace
}  // namespace bd::app

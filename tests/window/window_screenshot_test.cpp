// The game in a real window under Xvfb with Mesa's software renderer: the menus render, the
// pictures are not blank, and a button is drawn where its layout puts it. Skipped where Xvfb is
// not installed.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Picture {
  int width = 0;
  int height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

  // Pixel from the bottom left, as the game lays out its interface.
  const unsigned char* at(int x, int y) const {
    return pixels.get() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
  }
};

Picture load(const fs::path& file) {
  Picture p;
  int channels = 0;
  p.pixels.reset(stbi_load(file.c_str(), &p.width, &p.height, &channels, 4));
  return p;
}

int colourDistance(const unsigned char* a, const unsigned char* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// How many coarse colours a picture holds: a blank or single-colour frame holds one or two.
size_t distinctColours(const Picture& p) {
  std::set<int> seen;
  for (int y = 0; y < p.height; y += 8) {
    for (int x = 0; x < p.width; x += 8) {
      const unsigned char* c = p.at(x, y);
      seen.insert((c[0] >> 4) << 8 | (c[1] >> 4) << 4 | (c[2] >> 4));
    }
  }
  return seen.size();
}

bool haveXvfb() {
  return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// Plays a window script in `folder` at the given size; the exit status of the run.
int playInWindow(const fs::path& folder, const std::string& script, int width, int height,
                 const std::string& more = "") {
  const std::string command =
      "cd '" + folder.string() + "' && ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 " +
      std::to_string(width) + "x" + std::to_string(height) +
      "x24' '" BLOCKDRIVE_BINARY "' --script '" BLOCKDRIVE_SOURCE_DIR "/tests/window/" + script +
      "' --prefs prefs.sqlite3 --settings '" BLOCKDRIVE_SOURCE_DIR
      "/tests/scenarios/offline.toml' --width " +
      std::to_string(width) + " --height " + std::to_string(height) + " " + more +
      " > run.log 2>&1";
  return std::system(command.c_str());
}

class WindowScreenshots : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!haveXvfb()) {
      return;
    }
    folder_ = fs::temp_directory_path() / ("blockdrive-window-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    status_ = playInWindow(folder_, "menus.txt", kWidth, kHeight);
  }
  static void TearDownTestSuite() {
    if (!folder_.empty()) {
      fs::remove_all(folder_);
    }
  }
  void SetUp() override {
    if (folder_.empty()) {
      GTEST_SKIP() << "xvfb-run is not installed";
    }
    ASSERT_EQ(status_, 0) << "the scripted run failed; see " << (folder_ / "run.log");
  }
  static fs::path folder_;
  static int status_;
};

fs::path WindowScreenshots::folder_;
int WindowScreenshots::status_ = -1;

TEST_F(WindowScreenshots, EveryMenuPictureShowsAScene) {
  for (const char* name : {"main_menu.png", "selection_characters.png", "selection_cars.png"}) {
    const Picture p = load(folder_ / name);
    ASSERT_NE(p.pixels, nullptr) << name;
    EXPECT_EQ(p.width, kWidth) << name;
    EXPECT_EQ(p.height, kHeight) << name;
    EXPECT_GT(distinctColours(p), 12u) << name << " looks blank";
  }
}

TEST_F(WindowScreenshots, TheNewGameButtonIsDrawnAtItsLayoutPlace) {
  const Picture p = load(folder_ / "main_menu.png");
  ASSERT_NE(p.pixels, nullptr);
  // The new-game button: 320 x 64 pixels centred 20 pixels below the middle of the screen.
  const int centreX = kWidth / 2;
  const int centreY = kHeight / 2 - 20;
  const unsigned char* insideLeft = p.at(centreX - 140, centreY);
  const unsigned char* insideRight = p.at(centreX + 140, centreY);
  const unsigned char* outsideLeft = p.at(centreX - 200, centreY);
  const unsigned char* outsideRight = p.at(centreX + 200, centreY);
  EXPECT_LT(colourDistance(insideLeft, insideRight), 40) << "the button is one colour across";
  EXPECT_GT(colourDistance(insideLeft, outsideLeft), 60) << "the button stands out on the left";
  EXPECT_GT(colourDistance(insideRight, outsideRight), 60) << "and on the right";
}

TEST_F(WindowScreenshots, TheTurntableShowsAModelInTheMiddle) {
  const Picture p = load(folder_ / "selection_characters.png");
  ASSERT_NE(p.pixels, nullptr);
  // The chosen model stands in the middle of the picture, over the dark backdrop at the sides.
  const unsigned char* middle = p.at(kWidth / 2, kHeight / 2 - 40);
  const unsigned char* side = p.at(kWidth / 2 - 420, kHeight / 2 + 120);
  EXPECT_GT(colourDistance(middle, side), 40);
}

// The frame-rate overlay of a scripted run: the same script with and without it differs only
// in the figure's text, whose width shows whether the figure moved past "0 fps".
class FrameRateOverlay : public ::testing::Test {
 protected:
  static constexpr int kSmallWidth = 480;
  static constexpr int kSmallHeight = 270;

  void SetUp() override {
    if (!haveXvfb()) {
      GTEST_SKIP() << "xvfb-run is not installed";
    }
    folder_ = fs::temp_directory_path() / ("blockdrive-fps-" + std::to_string(getpid()));
    for (const char* run : {"shown", "hidden"}) {
      fs::create_directories(folder_ / run);
    }
    ASSERT_EQ(playInWindow(folder_ / "shown", "fps.txt", kSmallWidth, kSmallHeight, "--show-fps"),
              0);
    ASSERT_EQ(playInWindow(folder_ / "hidden", "fps.txt", kSmallWidth, kSmallHeight), 0);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The rightmost column, in the bottom left corner, where the overlay changed the picture; -1
  // where it changed nothing.
  int textEndIn(const char* picture) const {
    const Picture shown = load(folder_ / "shown" / picture);
    const Picture hidden = load(folder_ / "hidden" / picture);
    EXPECT_NE(shown.pixels, nullptr) << picture;
    EXPECT_NE(hidden.pixels, nullptr) << picture;
    if (!shown.pixels || !hidden.pixels) {
      return -1;
    }
    int end = -1;
    for (int y = 0; y < kSmallHeight / 4; ++y) {
      for (int x = 0; x < kSmallWidth / 2; ++x) {
        if (colourDistance(shown.at(x, y), hidden.at(x, y)) > 30) {
          end = std::max(end, x);
        }
      }
    }
    return end;
  }

  fs::path folder_;
};

TEST_F(FrameRateOverlay, TheFigureMovesOnWhileAScriptPlays) {
  const int atStart = textEndIn("fps_start.png");
  const int later = textEndIn("fps_later.png");
  EXPECT_GT(atStart, 0) << "\"0 fps\" is shown from the first frame";
  // Hundreds of frames of the city take well over the half second the figure is counted over,
  // and come at ten or more a second even on a software renderer: two digits or more.
  EXPECT_GT(later, atStart + 5) << "the figure stayed at 0";
}

}  // namespace

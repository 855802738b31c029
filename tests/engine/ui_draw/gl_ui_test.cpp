// The interface drawn in a real window: needs a display (run under xvfb-run); skipped without one.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "../core/engine_fixture.h"
#include "../render/gl_test_support.h"
#include "engine/math/euler.h"
#include "engine/render/font_finder.h"
#include "engine/render/sprite_paint.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/widgets.h"

namespace bd::render {
namespace {

using testing::expectColour;
using testing::Rgb;
using testing::toRgb;

constexpr int kUiWidth = 320;
constexpr int kUiHeight = 240;

// Layouts are in units of a screen 720 tall: three to a pixel of this window.
constexpr float kUnitsPerPixel = 720.0f / kUiHeight;

// Must stay equal to the clear colour in drawFrame(), or the checks for untouched pixels fail.
const Rgb kBackground = toRgb(0.1f, 0.2f, 0.3f);
const Rgb kRed = toRgb(1.0f, 0.0f, 0.0f);

class GlUiTest : public core_test::EngineTest {
 protected:
  void SetUp() override {
    std::string error;
    window_ = testing::openTestWindow(kUiWidth, kUiHeight, error);
    if (!window_) {
      GTEST_SKIP() << "no window: " << error;
    }
    fontFile_ = findFont("");
    std::string uiError;
    ui_ = UiRenderer::create(fontFile_, sprites_, uiError);
    ASSERT_NE(ui_, nullptr) << uiError;
    startWith([](Scene&) {});
  }
  void TearDown() override {
    ui_.reset();  // its GL objects go while the context is still there
    window_.reset();
  }

  // A button of a red picture, 120 x 60 around (100, 120), with a white caption over it.
  ui::Button& redButton(GameObject& canvas) {
    GameObject& object = scene().create("Play", &canvas);
    ui::Layout place{
        {0, 0}, Vec2(100, 120) * kUnitsPerPixel, Vec2(120, 60) * kUnitsPerPixel, false};
    auto& picture = object.add<ui::Image>();
    picture.sprite = "solid red, please";  // unknown: the white frame, tinted
    picture.colour = {1, 0, 0, 1};
    picture.layout = place;
    auto& button = object.add<ui::Button>();
    button.layout = place;
    button.image = &picture;
    auto& caption = scene().create("Caption", &object).add<ui::TextLabel>();
    caption.text = "PLAY";
    caption.fontSize = 40 * kUnitsPerPixel;
    caption.layout = place;
    return button;
  }

  // Draws the interface over a cleared frame and reads it back before the swap.
  void drawFrame() {
    // Takes the window's real size, which may differ from the one asked for.
    const int w = window_->width();
    const int h = window_->height();
    glViewport(0, 0, w, h);
    glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ui_->draw(scene(), engine->ui(), w, h);
    pixels_.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    // Leaves no padding between rows, in keeping with the index that at() works out.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    // The contents of the back buffer are undefined after a swap, so the pixels have to be copied
    // out first.
    window_->swap();
  }
  // Rows count from the bottom, as glReadPixels delivers them, so a larger y is higher on the
  // screen. At a width of 320, (50, 100) starts at byte (100 x 320 + 50) x 4 = 128200; the alpha
  // byte is left out.
  Rgb at(int x, int y) const {
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(window_->width()) + static_cast<size_t>(x)) *
        4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  // How many pixels of a rectangle are bright (the caption's white letters over red).
  int brightIn(int x0, int y0, int x1, int y1) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgb p = at(x, y);
        // Red is no help, since it is full in both the letters and the button. Green and blue are
        // high only where white covers the red.
        count += (p.g > 200 && p.b > 200) ? 1 : 0;
      }
    }
    return count;
  }

  // Members are destroyed in reverse order, so the renderer goes before the window that holds its
  // context even without TearDown().
  std::unique_ptr<Window> window_;
  SpriteRecipes sprites_;
  std::unique_ptr<UiRenderer> ui_;
  std::filesystem::path fontFile_;
  std::vector<unsigned char> pixels_;
};

TEST_F(GlUiTest, ButtonShowsItsColourInsideItsRectangleAndTheFrameOutside) {
  ASSERT_EQ(window_->width(), kUiWidth) << "the test reads pixels at fixed places";
  GameObject& canvas = scene().create("Canvas");
  canvas.add<ui::Canvas>();
  ui::Button& button = redButton(canvas);
  drawFrame();
  expectColour(at(50, 100), kRed, "inside, left of the caption");
  expectColour(at(100, 95), kRed, "inside, below the caption");
  expectColour(at(20, 120), kBackground, "left of the button");
  expectColour(at(100, 200), kBackground, "above the button");
  expectColour(at(300, 20), kBackground, "far corner");
  if (ui_->hasFont()) {
    EXPECT_GT(brightIn(60, 100, 140, 140), 60) << "the caption's letters show";
  }

  button.held = true;
  drawFrame();
  expectColour(at(50, 100), toRgb(0.78f, 0, 0), "pressed: darker");
  expectColour(at(42, 120), kBackground, "pressed: a little smaller");

  button.interactable = false;
  button.held = false;
  drawFrame();
  // Its red, a little paler, turned to the grey of the same lightness and laid at 0.6 over the
  // background.
  const float grey = 0.299f * 0.85f;
  expectColour(
      at(50, 100),
      toRgb(0.6f * grey + 0.4f * 0.1f, 0.6f * grey + 0.4f * 0.2f, 0.6f * grey + 0.4f * 0.3f),
      "unusable: in greys, see-through");
}

// The player may drag the window to any shape while playing: the next frame is drawn at the new
// size, the interface scaled by the new height.
TEST_F(GlUiTest, AResizedWindowIsDrawnAtItsNewSize) {
  GameObject& canvas = scene().create("Canvas");
  canvas.add<ui::Canvas>();
  redButton(canvas);
  SDL_SetWindowSize(window_->sdl(), 480, 360);
  for (int tries = 0; tries < 200 && window_->width() != 480; ++tries) {
    SDL_PumpEvents();
    SDL_Delay(5);
  }
  ASSERT_EQ(window_->width(), 480);
  ASSERT_EQ(window_->height(), 360);
  drawFrame();  // the driver takes up the window's new buffers at this frame's swap
  drawFrame();
  // Two units to a pixel now: the button lies over (60, 135)-(240, 225).
  expectColour(at(70, 145), kRed, "the button's lower left, moved and grown");
  expectColour(at(230, 215), kRed, "the button's upper right");
  expectColour(at(50, 180), kBackground, "left of the grown button");
  expectColour(at(250, 180), kBackground, "right of the grown button");
  expectColour(at(470, 350), kBackground, "the new far corner");
}

TEST_F(GlUiTest, HiddenCanvasDrawsNothingAndFillCutsTheImage) {
  GameObject& hidden = scene().create("Hidden");
  hidden.add<ui::Canvas>().setEnabled(false);
  redButton(hidden);
  GameObject& shown = scene().create("Shown");
  shown.add<ui::Canvas>();
  auto& bar = scene().create("Bar", &shown).add<ui::Image>();
  bar.sprite = "disc";
  bar.colour = {1, 1, 1, 1};
  bar.layout = {{0, 0}, Vec2(240, 120) * kUnitsPerPixel, Vec2(100, 100) * kUnitsPerPixel, false};
  bar.fillMethod = ui::FillMethod::Horizontal;
  bar.fill = 0.5f;
  drawFrame();
  expectColour(at(100, 120), kBackground, "the hidden button");
  EXPECT_NE(at(225, 120).r, kBackground.r) << "the kept left half of the disc";
  expectColour(at(255, 120), kBackground, "the cut right half");
  bar.fillMethod = ui::FillMethod::Radial;
  bar.fill = 0.25f;  // the quarter clockwise from the top: the top right
  drawFrame();
  EXPECT_NE(at(255, 135).r, kBackground.r) << "top right kept";
  expectColour(at(225, 135), kBackground, "top left cut");
  expectColour(at(255, 105), kBackground, "bottom right cut");
}

// The interface leaves out what of a sprite is see-through and draws its parts of one colour
// without reading the atlas: neither may show. A frame's see-through middle lets the scene
// through, a disc's middle keeps its colour, tinted, and a thin turned picture, drawn round what
// shows of it, still reaches its tip.
TEST_F(GlUiTest, SeeThroughAndOneColourPartsOfSpritesLookAsPainted) {
  sprites_.add({"ring", 64, 64, 0.0f, [](PixelCanvas& c) {
                  fillShape(c, {1, 1, 1, 1}, [&](Vec2 p) {
                    return std::abs(circleDistance(p, c.size() * 0.5f, 28.0f)) - 3.0f;
                  });
                }});
  sprites_.add({"needle", 32, 128, 0.0f, [](PixelCanvas& c) {
                  fillShape(c, {1, 0, 0, 1}, [](Vec2 p) {
                    return roundedBoxDistance(p, {16, 96}, {3, 30}, 1);
                  });
                }});
  std::string error;
  ui_ = UiRenderer::create(fontFile_, sprites_, error);
  ASSERT_NE(ui_, nullptr) << error;
  GameObject& canvas = scene().create("Canvas");
  canvas.add<ui::Canvas>();
  const auto image = [&](const char* sprite, Vec2 centre, Vec2 size,
                         ui::Colour colour) -> ui::Image& {
    auto& picture = scene().create(sprite, &canvas).add<ui::Image>();
    picture.sprite = sprite;
    picture.colour = colour;
    picture.layout = {{0, 0}, centre * kUnitsPerPixel, size * kUnitsPerPixel, false};
    return picture;
  };
  image("ring", {70, 120}, {128, 128}, {1, 1, 1, 1});
  image("disc", {200, 120}, {80, 80}, {0, 1, 0, 0.5f});
  ui::Image& needle = image("needle", {280, 60}, {16, 64}, {1, 1, 1, 1});
  needle.gameObject().setLocalRotation(math::fromEuler({0.0f, 0.0f, 90.0f}));
  drawFrame();
  expectColour(at(70, 120), kBackground, "the ring's see-through middle");
  expectColour(at(70 - 56, 120), toRgb(1, 1, 1), "the ring itself");
  expectColour(at(200, 120), toRgb(0.05f, 0.6f, 0.15f), "the disc's middle, half green");
  expectColour(at(200 - 38, 120 - 38), kBackground, "the disc's see-through corner");
  expectColour(at(280 + 24, 60), kRed, "the turned needle's tip, to the right");
  expectColour(at(280 - 24, 60), kBackground, "the needle's see-through other half");
  expectColour(at(280, 60 + 24), kBackground, "where the needle pointed before it turned");
}

TEST_F(GlUiTest, WithoutAFontTheInterfaceStillDrawsAndSaysWhatToInstall) {
  std::string error;
  // Replaces the fixture's renderer, so the drawing below really runs without a font, even where
  // one is installed.
  ui_ = UiRenderer::create("/nonexistent/Font.ttf", sprites_, error);
  ASSERT_NE(ui_, nullptr);
  EXPECT_FALSE(ui_->hasFont());
  EXPECT_NE(error.find("/nonexistent/Font.ttf"), std::string::npos) << error;
  EXPECT_NE(error.find(kFontPackage), std::string::npos) << error;
  error.clear();
  // An empty path means that no font was found. The renderer made here is dropped at once; only
  // its message matters.
  EXPECT_NE(UiRenderer::create("", sprites_, error), nullptr);
  EXPECT_NE(error.find(kFontPackage), std::string::npos) << error;

  GameObject& canvas = scene().create("Canvas");
  canvas.add<ui::Canvas>();
  redButton(canvas);
  drawFrame();
  expectColour(at(100, 120), kRed, "the button, with no caption over it");
  expectColour(at(20, 120), kBackground, "left of the button");
}

}  // namespace
}  // namespace bd::render

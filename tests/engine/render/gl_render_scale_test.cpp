// The scene at a render scale in a real window, the interface over it: needs a display (run
// under xvfb-run); skipped without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../core/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/font_finder.h"
#include "engine/render/gl_api.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_recipes.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/widgets.h"
#include "gl_test_support.h"

// Its own namespace: the unity build puts it beside the other drawing tests.
namespace bd::render::scale_test {
namespace {

using testing::Rgb;
using testing::toRgb;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr float kUnitsPerPixel = 720.0f / kHeight;  // layouts count a screen 720 tall
constexpr Vec3 kSky{0.1f, 0.6f, 0.3f};
constexpr Vec3 kBox{0.0f, 0.0f, 1.0f};
constexpr Vec3 kMapSky{1.0f, 1.0f, 0.0f};
const Rgb kRed = toRgb(1.0f, 0.0f, 0.0f);
const Rgb kLeftOver = toRgb(1.0f, 0.0f, 1.0f);  // what the window held before the frame

bool near(const Rgb& a, const Rgb& b) {
  const int tolerance = testing::kTolerance;
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The window's frame read back before the swap; pixels from the bottom left, as GL counts.
struct Frame {
  std::vector<unsigned char> rgba;
  Rgb at(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
};

class GlRenderScaleTest : public core_test::EngineTest {
 protected:
  void SetUp() override {
    std::string error;
    window_ = testing::openTestWindow(kWidth, kHeight, error);
    if (!window_) {
      GTEST_SKIP() << "no window: " << error;
    }
    renderer_ = Renderer::create(error);
    ASSERT_NE(renderer_, nullptr) << error;
    ui_ = UiRenderer::create(findFont(""), sprites_, error);
    ASSERT_NE(ui_, nullptr) << error;
    ASSERT_EQ(window_->width(), kWidth) << "the test reads pixels at fixed places";
    startWith([](Scene&) {});
  }
  void TearDown() override {
    ui_.reset();  // their GL objects go while the context is still there
    renderer_.reset();
    window_.reset();
  }

  // A blue box over the left of the view and a map camera in the top right corner, looking
  // away at nothing but its own yellow sky, redrawn every other frame as the city's is; a red
  // square of interface over the scene whose edges fall between the scene's pixels at 0.5.
  void buildScene() {
    auto& air = scene().create("Air").add<Environment>();
    air.fogStart = 5000;
    air.fogEnd = 6000;
    GameObject& sun = scene().create("Sun");
    sun.setEulerAngles({0, 90, 0});
    sun.add<DirectionalLight>().ambient = 1.0f;  // full ambient: shapes show their plain colour
    Camera& main = scene().create("Main").add<Camera>();
    main.depth = -1;
    main.background = kSky;
    Camera& map = scene().create("Map").add<Camera>();
    map.depth = 1;
    map.viewport = {0.75f, 0.75f, 0.25f, 0.25f};
    map.background = kMapSky;
    map.redrawEvery = 2;
    map.gameObject().setEulerAngles({0, 180, 0});
    GameObject& box = scene().create("Box");
    box.setPosition({-1.5f, 0.0f, 5.0f});
    auto& mesh = box.add<MeshRenderer>();
    mesh.size = Vec3(4.0f);
    mesh.material = {"", kBox};
    GameObject& canvas = scene().create("Canvas");
    canvas.add<ui::Canvas>();
    auto& square = scene().create("Square", &canvas).add<ui::Image>();
    square.sprite = "plain";  // unknown: the white frame, tinted
    square.colour = {1, 0, 0, 1};
    // Its rectangle starts at pixel 101 across and 51 up: odd edges, between two of the scene's.
    square.layout = {{0, 0}, Vec2(121, 71) * kUnitsPerPixel, Vec2(40, 40) * kUnitsPerPixel, false};
  }

  // A frame as the game draws one: a backdrop first (here a colour the cameras must cover),
  // the scene over it without clearing, the interface on top.
  Frame draw(float scale) {
    renderer_->setScale(scale);
    renderer_->setClearsFrame(false);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ui_->drawBehindScene(scene(), kWidth, kHeight);
    renderer_->renderScene(scene(), kWidth, kHeight);
    ui_->draw(scene(), engine->ui(), kWidth, kHeight);
    Frame frame;
    frame.rgba.assign(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
    window_->swap();
    return frame;
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  SpriteRecipes sprites_;
  std::unique_ptr<UiRenderer> ui_;
};

// Half the pixels across: the same picture over the whole window, softer only along its edges;
// the map in its corner, on the frame it draws and the one it shows kept; the interface's edges
// as hard as at every pixel.
TEST_F(GlRenderScaleTest, AtHalfScaleTheSceneFillsTheWindowAndTheInterfaceStaysSharp) {
  buildScene();
  const Frame full = draw(1.0f);
  EXPECT_EQ(renderer_->lastFrame().sceneWidth, kWidth);
  for (const char* which : {"map drawn", "map kept"}) {
    SCOPED_TRACE(which);
    const Frame half = draw(0.5f);
    EXPECT_EQ(renderer_->lastFrame().sceneWidth, kWidth / 2);
    EXPECT_EQ(renderer_->lastFrame().sceneHeight, kHeight / 2);
    int leftOver = 0;
    int unlike = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        leftOver += near(half.at(x, y), kLeftOver) ? 1 : 0;
        unlike += near(half.at(x, y), full.at(x, y)) ? 0 : 1;
      }
    }
    EXPECT_EQ(leftOver, 0) << "pixels the scene left uncovered";
    // The box's edge, the map's frame: a few pixels along each line.
    EXPECT_GT(unlike, 0) << "not drawn at fewer pixels";
    EXPECT_LT(unlike, kWidth * kHeight / 50) << "the picture differs beyond its edges";
    testing::expectColour(half.at(kWidth - 1, kHeight - 1), toRgb(kMapSky), "the map's corner");
    testing::expectColour(half.at(kWidth * 3 / 4 + 2, kHeight * 3 / 4 + 2), toRgb(kMapSky),
                          "inside the map's bottom left");
    testing::expectColour(half.at(kWidth * 3 / 4 - 3, kHeight * 3 / 4 + 2), toRgb(kSky),
                          "left of the map");
    testing::expectColour(half.at(kWidth * 3 / 4 + 2, kHeight * 3 / 4 - 3), toRgb(kSky),
                          "below the map");
    testing::expectColour(half.at(40, kHeight / 2), toRgb(kBox), "the box");
    testing::expectColour(half.at(0, 0), toRgb(kBox), "the bottom left corner");
    testing::expectColour(half.at(kWidth - 1, 0), toRgb(kSky), "the bottom right corner");
    // The square and its edge, over the box's even blue, pixel for pixel as at full scale.
    int blurred = 0;
    for (int y = 49; y < 93; ++y) {
      for (int x = 99; x < 143; ++x) {
        blurred += near(half.at(x, y), full.at(x, y)) ? 0 : 1;
      }
    }
    EXPECT_EQ(blurred, 0) << "pixels of the interface's square unlike its own";
    testing::expectColour(half.at(104, 70), kRed, "inside the square's left edge");
  }
}

// Two of the window's pixels to each of the picture's, across and up: each picture pixel shows
// as a square of four alike, with no blend along the box's edge; at a scale between, the edge is
// filtered.
TEST_F(GlRenderScaleTest, AtAWholeRatioEachScenePixelShowsAsASquare) {
  buildScene();
  const Frame half = draw(0.5f);
  int unlikeInSquares = 0;
  int blended = 0;
  for (int y = 0; y + 1 < 48; y += 2) {  // below the interface's square
    for (int x = 0; x + 1 < kWidth; x += 2) {
      const Rgb corner = half.at(x, y);
      for (const Rgb& other : {half.at(x + 1, y), half.at(x, y + 1), half.at(x + 1, y + 1)}) {
        unlikeInSquares += near(other, corner) ? 0 : 1;
      }
      blended += near(corner, toRgb(kBox)) || near(corner, toRgb(kSky)) ? 0 : 1;
    }
  }
  EXPECT_EQ(unlikeInSquares, 0) << "pixels unlike the rest of their square";
  EXPECT_EQ(blended, 0) << "pixels blended between the box and the sky";
  const Frame between = draw(0.6f);
  int edge = 0;
  for (int x = 0; x < kWidth; ++x) {
    const Rgb pixel = between.at(x, kHeight / 4);
    edge += near(pixel, toRgb(kBox)) || near(pixel, toRgb(kSky)) ? 0 : 1;
  }
  EXPECT_GT(edge, 0) << "the box's edge is not filtered at a scale between";
}

// At every pixel the cameras draw straight into the window, and a scale back from a smaller one
// shows the same picture as before it.
TEST_F(GlRenderScaleTest, AtFullScaleThePictureIsTheWindowsOwn) {
  buildScene();
  const Frame before = draw(1.0f);
  draw(0.6f);
  const Frame after = draw(1.0f);
  EXPECT_EQ(renderer_->lastFrame().sceneWidth, kWidth);
  EXPECT_EQ(before.rgba, after.rgba);
}

// A first camera that keeps what is under it (a menu's car over its picture) draws at every
// pixel at any scale: a picture of its own would hide the backdrop or soften it.
TEST_F(GlRenderScaleTest, OverABackdropTheSceneKeepsEveryPixel) {
  buildScene();
  Camera* main = nullptr;
  for (Camera* camera : scene().findAll<Camera>()) {
    main = camera->depth < 0 ? camera : main;
  }
  ASSERT_NE(main, nullptr);
  main->clearColour = false;
  const Frame frame = draw(0.5f);
  EXPECT_EQ(renderer_->lastFrame().sceneWidth, kWidth);
  testing::expectColour(frame.at(kWidth - 1, 0), kLeftOver, "the backdrop beside the box");
  testing::expectColour(frame.at(40, kHeight / 2), toRgb(kBox), "the box over it");
  // Nor does a first camera over part of the screen.
  main->clearColour = true;
  main->viewport = {0.0f, 0.0f, 0.5f, 1.0f};
  const Frame part = draw(0.5f);
  EXPECT_EQ(renderer_->lastFrame().sceneWidth, kWidth);
  testing::expectColour(part.at(kWidth * 5 / 8, kHeight / 2), kLeftOver, "beside its viewport");
}

}  // namespace
}  // namespace bd::render::scale_test

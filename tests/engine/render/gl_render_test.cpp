// The renderer in a real window: needs a display (run under xvfb-run); skipped without one.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "../core/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/ground_picture.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/shaders.h"
#include "engine/render/still_shapes.h"
#include "engine/render/window.h"
#include "gl_test_support.h"

namespace bd::render {
namespace {

namespace fs = std::filesystem;
using testing::expectColour;
using testing::Rgb;
using testing::toRgb;

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr Vec3 kSky{0.1f, 0.6f, 0.3f};
constexpr Vec3 kPaint{0.8f, 0.4f, 0.2f};

// A PNG read back with stb_image; pixels addressed from the bottom left, as GL counts.
class Picture {
 public:
  explicit Picture(const fs::path& file) {
    int channels = 0;
    pixels_.reset(stbi_load(file.c_str(), &width_, &height_, &channels, 3));
  }
  bool loaded() const { return pixels_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const {
    const unsigned char* p =
        pixels_.get() + (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 3;
    return {p[0], p[1], p[2]};
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels_{nullptr, stbi_image_free};
};

class GlRenderTest : public core_test::EngineTest {
 protected:
  void SetUp() override {
    std::string error;
    window_ = testing::openTestWindow(kWidth, kHeight, error);
    if (!window_) {
      GTEST_SKIP() << "no window: " << error;
    }
    renderer_ = Renderer::create(error);
    ASSERT_NE(renderer_, nullptr) << error;
    folder_ = fs::temp_directory_path() / ("blockdrive-render-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    renderer_.reset();  // its GL objects go while the context is still there
    window_.reset();
    if (!folder_.empty()) {
      fs::remove_all(folder_);
    }
  }

  // A camera at the origin looking along +z, and far fog that does not tint the test colours.
  Camera& addCamera(Scene& s, const char* name = "Camera") {
    GameObject& object = s.create(name);
    auto& camera = object.add<Camera>();
    camera.background = kSky;
    return camera;
  }
  static void addFarFog(Scene& s) {
    auto& air = s.create("Air").add<Environment>();
    air.fogStart = 5000;
    air.fogEnd = 6000;
  }
  static MeshRenderer& addBox(Scene& s, Vec3 at, Vec3 size, Vec3 colour,
                              std::string material = "") {
    GameObject& object = s.create("Box");
    object.setPosition(at);
    auto& mesh = object.add<MeshRenderer>();
    mesh.size = size;
    mesh.material = {std::move(material), colour};
    return mesh;
  }
  static DirectionalLight& addSun(Scene& s, Vec3 angles, float ambient) {
    GameObject& object = s.create("Sun");
    object.setEulerAngles(angles);
    auto& sun = object.add<DirectionalLight>();
    sun.ambient = ambient;
    return sun;
  }

  Picture shoot(const std::string& name) {
    const int w = window_->width();
    const int h = window_->height();
    renderer_->renderScene(scene(), w, h);
    const fs::path file = folder_ / name;
    std::string error;
    EXPECT_TRUE(writeScreenshot(file, w, h, error)) << error;
    window_->swap();
    return Picture(file);
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  fs::path folder_;
};

struct LitCase {
  const char* what;
  Vec3 sunAngles;
  Vec3 expected;
};

TEST_F(GlRenderTest, BoxInFrontOfTheCameraShowsItsLitColourOnTheSky) {
  const float ambient = 0.5f;
  const std::vector<LitCase> cases = {
      // Light grazing the face the camera sees: only the ambient share.
      {"sun from the side", {0, 90, 0}, kPaint * ambient},
      // Light from behind the camera: full light and the highlight straight back.
      {"sun behind the camera", {0, 0, 0}, kPaint + Vec3(kSpecularStrength)},
      // Light 30 degrees off the line of sight: the way half way between the eye and the sun
      // is 15 degrees off the face's normal, so a third of the highlight, cos(15)^32, shows.
      {"sun off to one side",
       {0, 30, 0},
       kPaint * (ambient + (1.0f - ambient) * std::cos(glm::radians(30.0f))) +
           Vec3(kSpecularStrength * std::pow(std::cos(glm::radians(15.0f)), 32.0f))},
  };
  startWith([](Scene&) {});
  addCamera(scene());
  addFarFog(scene());
  addBox(scene(), {0, 0, 5}, Vec3(2), kPaint);
  for (const LitCase& c : cases) {
    SCOPED_TRACE(c.what);
    DirectionalLight& sun = addSun(scene(), c.sunAngles, ambient);
    const Picture picture = shoot("box.png");
    ASSERT_TRUE(picture.loaded());
    ASSERT_EQ(picture.width(), window_->width());
    expectColour(picture.at(picture.width() / 2, picture.height() / 2), toRgb(c.expected),
                 "centre");
    expectColour(picture.at(0, 0), toRgb(kSky), "bottom left corner");
    expectColour(picture.at(picture.width() - 1, picture.height() - 1), toRgb(kSky),
                 "top right corner");
    scene().destroyNow(sun.gameObject());
  }
}

// A see-through box half covers a solid one behind it, and a second see-through box behind the
// first does not show through it: only the nearest see-through face blends in.
TEST_F(GlRenderTest, ASeeThroughShapeBlendsItsNearestFaceOverTheSolidPicture) {
  startWith([](Scene&) {});
  addCamera(scene());
  addFarFog(scene());
  addSun(scene(), {0, 90, 0}, 1.0f);  // ambient only: each face shows its plain colour
  const Vec3 wall{0.9f, 0.1f, 0.1f};
  const Vec3 glass{0.1f, 0.1f, 0.9f};
  addBox(scene(), {0, 0, 8}, {20, 20, 1}, wall);
  addBox(scene(), {0, 0, 4}, {1, 1, 1}, glass).material.opacity = 0.5f;
  addBox(scene(), {0, 0, 6}, {1, 1, 1}, {0.1f, 0.9f, 0.1f}).material.opacity = 0.5f;
  addBox(scene(), {0, 0, 3}, {1, 1, 1}, Vec3(1)).material.opacity = 0.0f;  // draws nothing
  const Picture picture = shoot("see_through.png");
  ASSERT_TRUE(picture.loaded());
  expectColour(picture.at(picture.width() / 2, picture.height() / 2),
               toRgb(wall * 0.5f + glass * 0.5f), "the near box over the wall");
  expectColour(picture.at(2, 2), toRgb(wall), "the wall alone");
}

TEST_F(GlRenderTest, CamerasDrawInDepthOrderIntoTheirViewports) {
  startWith([](Scene&) {});
  addFarFog(scene());
  addSun(scene(), {0, 90, 0}, 1.0f);  // full ambient: shapes show their plain colour
  // The overlay is made first but has the higher depth, so it draws last, over the corner.
  Camera& overlay = addCamera(scene(), "Overlay");
  overlay.depth = 1;
  overlay.viewport = {0.75f, 0.75f, 0.25f, 0.25f};
  overlay.background = {1, 1, 0};
  Camera& main = addCamera(scene(), "Main");
  main.depth = -1;
  // Behind the main camera: only the overlay, turned round, sees it.
  addBox(scene(), {0, 0, -5}, Vec3(4), {0, 0, 1});
  overlay.gameObject().setEulerAngles({0, 180, 0});
  const Picture picture = shoot("cameras.png");
  ASSERT_TRUE(picture.loaded());
  const int w = picture.width();
  const int h = picture.height();
  expectColour(picture.at(w / 4, h / 4), toRgb(kSky), "main camera");
  expectColour(picture.at(w * 7 / 8, h * 7 / 8), toRgb({0, 0, 1}), "overlay centre: the box");
  expectColour(picture.at(w - 2, h - 2), toRgb({1, 1, 0}), "overlay corner: its background");
  EXPECT_EQ(renderer_->lastFrame().cameras, 2);

  // An overlay that keeps the colour shows the main camera's picture around its box.
  overlay.clearColour = false;
  const Picture kept = shoot("kept.png");
  expectColour(kept.at(w - 2, h - 2), toRgb(kSky), "overlay corner without a clear");
  expectColour(kept.at(w * 7 / 8, h * 7 / 8), toRgb({0, 0, 1}), "overlay centre");
}

// A box on a layer of its own shows only in the overlay that asks for that layer, whether the
// renderer culls or sends every shape; the main camera sees the sky through it.
TEST_F(GlRenderTest, AShapeOnAnotherLayerShowsOnlyThroughTheCamerasThatAskForIt) {
  startWith([](Scene&) {});
  addFarFog(scene());
  addSun(scene(), {0, 90, 0}, 1.0f);
  Camera& main = addCamera(scene(), "Main");
  main.depth = -1;
  Camera& overlay = addCamera(scene(), "Overlay");
  overlay.depth = 1;
  overlay.viewport = {0.75f, 0.75f, 0.25f, 0.25f};
  overlay.layers = layerBit(0) | layerBit(3);
  addBox(scene(), {0, 0, 5}, Vec3(4), {0, 0, 1}).layer = 3;
  for (const bool culls : {true, false}) {
    SCOPED_TRACE(culls ? "culled" : "every shape sent");
    renderer_->setCullsShapes(culls);
    const Picture picture = shoot("layers.png");
    ASSERT_TRUE(picture.loaded());
    const int w = picture.width();
    const int h = picture.height();
    expectColour(picture.at(w / 2, h / 2), toRgb(kSky), "main camera");
    expectColour(picture.at(w * 7 / 8, h * 7 / 8), toRgb({0, 0, 1}), "overlay");
  }
}

// The same box far in the fog: the fog's colour in a fogged view, its own in one without fog.
TEST_F(GlRenderTest, ACameraWithoutFogShowsFarShapesInTheirColour) {
  startWith([](Scene&) {});
  auto& air = scene().create("Air").add<Environment>();
  air.fogStart = 5;
  air.fogEnd = 10;
  air.fogColour = {1, 1, 1};
  addSun(scene(), {0, 90, 0}, 1.0f);
  Camera& camera = addCamera(scene());
  addBox(scene(), {0, 0, 50}, Vec3(20), {0, 0, 1});
  const int x = kWidth / 2;
  const int y = kHeight / 2;
  expectColour(shoot("fogged.png").at(x, y), toRgb({1, 1, 1}), "fogged");
  camera.fog = false;
  expectColour(shoot("clear.png").at(x, y), toRgb({0, 0, 1}), "without fog");
}

// An overlay that redraws every third frame shows, on the frames between, the picture it drew
// last, whole, and draws no shape; a change of its viewport's size redraws it at once. One that
// clears depth only draws every frame, as it shows what is under it.
TEST_F(GlRenderTest, ACameraThatRedrawsEveryFewFramesKeepsItsPictureBetween) {
  startWith([](Scene&) {});
  addFarFog(scene());
  addSun(scene(), {0, 90, 0}, 1.0f);
  Camera& main = addCamera(scene(), "Main");
  main.depth = -1;
  Camera& overlay = addCamera(scene(), "Overlay");
  overlay.depth = 1;
  overlay.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  overlay.redrawEvery = 3;
  overlay.gameObject().setEulerAngles({0, 180, 0});
  MeshRenderer& box = addBox(scene(), {0, 0, -5}, Vec3(4), {0, 0, 1});
  const int x = kWidth * 3 / 4;
  const int y = kHeight * 3 / 4;
  expectColour(shoot("first.png").at(x, y), toRgb({0, 0, 1}), "drawn at first");
  box.material.colour = {1, 0, 0};
  for (const char* frame : {"second.png", "third.png"}) {
    const Picture between = shoot(frame);
    expectColour(between.at(x, y), toRgb({0, 0, 1}), std::string("kept in ") + frame);
    expectColour(between.at(kWidth - 2, kHeight - 2), toRgb(kSky), "its background kept too");
    expectColour(between.at(kWidth / 4, kHeight / 4), toRgb(kSky), "the main camera below");
    EXPECT_EQ(renderer_->lastFrame().instancesDrawn + renderer_->lastFrame().instancesCulled, 1u)
        << "the main camera's only";
  }
  expectColour(shoot("fourth.png").at(x, y), toRgb({1, 0, 0}), "drawn afresh");

  box.material.colour = {0, 1, 0};
  overlay.viewport = {0.25f, 0.25f, 0.75f, 0.75f};
  expectColour(shoot("resized.png").at(x, y), toRgb({0, 1, 0}), "a new size draws afresh");

  box.material.colour = {1, 1, 0};
  overlay.clearColour = false;
  expectColour(shoot("no_clear.png").at(x, y), toRgb({1, 1, 0}), "clearing depth only");
}

// A map looking down that keeps the shapes that never move in a picture of the ground shows them
// as it did when it drew them, with the ground under them and what moves over them; a still shape
// that moves after all shows at its new place, and not at its old one.
TEST_F(GlRenderTest, AGroundPictureShowsTheStillShapesUnderWhatMoves) {
  startWith([](Scene&) {});
  addFarFog(scene());
  addSun(scene(), {0, 90, 0}, 1.0f);  // from the side: the tops take their colour, no highlight
  Camera& map = addCamera(scene(), "Map");
  map.gameObject().setPosition({0, 40, 0});
  map.gameObject().setEulerAngles({90, 0, 0});
  map.groundLayers = layerBit(0);
  constexpr Vec3 kGrass{0.2f, 0.6f, 0.2f};
  constexpr Vec3 kRed{0.9f, 0.1f, 0.1f};
  constexpr Vec3 kYellow{0.9f, 0.9f, 0.1f};
  addBox(scene(), {0, 0, 0}, {2400, 0, 2400}, kGrass).shape = Shape::Plane;
  MeshRenderer& red = addBox(scene(), {-6, 0.5f, 0}, {4, 1, 4}, kRed);
  addBox(scene(), {6, 0.5f, 0}, {4, 1, 4}, {0.1f, 0.1f, 0.9f});
  MeshRenderer& walker = addBox(scene(), {0, 1, 0}, {2, 2, 2}, kYellow);
  int frame = 0;
  const auto walk = [&] {
    ++frame;
    walker.gameObject().setPosition({0, 1, frame % 2 == 0 ? -1.0f : 1.0f});
  };
  const auto pixel = [&](const Picture& picture, Vec3 world) {
    const Vec3 at = map.worldToScreen(world, kWidth, kHeight);
    return picture.at(static_cast<int>(at.x), static_cast<int>(at.y));
  };
  walk();
  const Picture drawn = shoot("ground_drawn.png");
  ASSERT_TRUE(drawn.loaded());
  EXPECT_EQ(renderer_->lastFrame().instancesPictured, 0u) << "nothing has stayed still yet";
  // Still, then the picture's tiles made a few a frame.
  const int tiles = GroundPicture::kTilesAcross * GroundPicture::kTilesAcross;
  for (int i = 0; i < StillShapes::kStillFrames + tiles; ++i) {
    walk();
    renderer_->renderScene(scene(), kWidth, kHeight);
  }
  walk();
  const Picture laid = shoot("ground_laid.png");
  EXPECT_EQ(renderer_->lastFrame().instancesPictured, 2u) << "the two boxes";
  EXPECT_EQ(renderer_->lastFrame().instancesDrawn, 2u) << "the ground, wider, and the walker";
  for (const Vec3 at : {Vec3(-6, 1, 0), Vec3(6, 1, 0), Vec3(-2.5f, 0, 1.5f), Vec3(0, 0, 10)}) {
    expectColour(pixel(laid, at), pixel(drawn, at), "as drawn, at x " + std::to_string(at.x));
  }
  expectColour(pixel(laid, {-6, 1, 0}), toRgb(kRed), "the red box's top");
  expectColour(pixel(laid, {0, 2, walker.gameObject().position().z}), toRgb(kYellow),
               "the walker over the picture");

  red.gameObject().setPosition({-6, 0.5f, 8});
  walk();
  const Picture moved = shoot("ground_moved.png");
  EXPECT_EQ(renderer_->lastFrame().instancesPictured, 1u) << "made anew without the red box";
  expectColour(pixel(moved, {-6, 1, 8}), toRgb(kRed), "at its new place");
  expectColour(pixel(moved, {-6, 0, 0}), toRgb(kGrass), "not at its old one");

  map.groundLayers = 0;
  walk();
  shoot("ground_none.png");
  EXPECT_EQ(renderer_->lastFrame().instancesPictured, 0u);
  EXPECT_EQ(renderer_->lastFrame().instancesDrawn, 4u);
}

TEST_F(GlRenderTest, WithoutACameraTheFrameIsSky) {
  startWith([](Scene&) {});
  addBox(scene(), {0, 0, 5}, Vec3(2), kPaint);
  const Picture picture = shoot("empty.png");
  ASSERT_TRUE(picture.loaded());
  expectColour(picture.at(picture.width() / 2, picture.height() / 2), toRgb(kNoCameraSky),
               "centre");
  EXPECT_EQ(renderer_->lastFrame().cameras, 0);
}

TEST_F(GlRenderTest, ParticlesShowInFrontOfTheCamera) {
  startWith([](Scene& s) {
    GameObject& object = s.create("Puffs");
    object.setPosition({0, 0, 4});
    auto& puffs = object.add<ParticleEffect>();
    puffs.speed = 0;
    puffs.size = puffs.endSize = 3;
    puffs.lifetime = 100;
    puffs.emissionRate = 60;
    puffs.colour = {1, 0, 0};
  });
  addCamera(scene());
  addFarFog(scene());
  frames(5);
  const Picture picture = shoot("particles.png");
  ASSERT_TRUE(picture.loaded());
  const Rgb centre = picture.at(picture.width() / 2, picture.height() / 2);
  EXPECT_GT(centre.r, 200) << "overlapping young puffs are nearly opaque red";
  EXPECT_LT(centre.g, toRgb(kSky).g);
  expectColour(picture.at(0, 0), toRgb(kSky), "corner");
  EXPECT_GT(renderer_->lastFrame().particles, 0u);
}

// Thousands of equal blocks cost one draw call per (shape, pattern), not one each.
TEST_F(GlRenderTest, ThousandsOfBlocksDrawInAFewInstancedCalls) {
  startWith([](Scene&) {});
  Camera& camera = addCamera(scene());
  camera.gameObject().setPosition({0, 40, -60});
  camera.gameObject().setEulerAngles({30, 0, 0});
  addSun(scene(), {50, -30, 0}, 0.35f);
  for (int x = 0; x < 50; ++x) {
    for (int z = 0; z < 40; ++z) {
      addBox(scene(), {x * 3.0f - 75, 0, z * 3.0f}, {2, 2 + (x + z) % 5, 2}, Vec3(0.7f),
             (x + z) % 2 == 0 ? "windows" : "brick");
    }
  }
  renderer_->renderScene(scene(), window_->width(), window_->height());
  const Renderer::FrameStats& stats = renderer_->lastFrame();
  EXPECT_EQ(stats.instances, 2000u);
  EXPECT_EQ(stats.drawCalls, 2);
  EXPECT_EQ(stats.triangles, stats.instancesDrawn * 12) << "a box is six faces of two triangles";
  EXPECT_EQ(stats.instancesDrawn + stats.instancesCulled, 2000u);
  EXPECT_GT(stats.instancesCulled, 0u) << "the rows nearest the camera are below its view";
}

int differingPixels(const Picture& a, const Picture& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Rgb p = a.at(x, y);
      const Rgb q = b.at(x, y);
      differing += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
    }
  }
  return differing;
}

// Shapes cut by every edge of the view, one whose centre is far outside, and some wholly out of
// it: leaving out what the camera cannot see changes no pixel.
TEST_F(GlRenderTest, CullingLeavesThePictureAsItWas) {
  startWith([](Scene&) {});
  Camera& camera = addCamera(scene());
  camera.gameObject().setPosition({0, 0, -1});
  addSun(scene(), {50, -30, 0}, 0.35f);
  for (const Vec3 at : {Vec3(-5, 0, 6), Vec3(5, 0, 6), Vec3(0, 4, 6), Vec3(0, -4, 6)}) {
    addBox(scene(), at, Vec3(2), kPaint);  // each over one edge
  }
  addBox(scene(), {-60, -3, 20}, {122, 1, 4}, {0.2f, 0.2f, 0.9f}, "asphalt");
  addBox(scene(), {0, 0, -10}, Vec3(2), {1, 0, 0});  // behind
  addBox(scene(), {40, 0, 10}, Vec3(2), {1, 0, 0});  // far right
  renderer_->setCullsShapes(false);
  const Picture everything = shoot("everything.png");
  EXPECT_EQ(renderer_->lastFrame().instancesCulled, 0u);
  renderer_->setCullsShapes(true);
  const Picture culled = shoot("culled.png");
  EXPECT_EQ(renderer_->lastFrame().instancesDrawn, 5u);
  EXPECT_EQ(renderer_->lastFrame().instancesCulled, 2u);
  ASSERT_TRUE(everything.loaded());
  ASSERT_TRUE(culled.loaded());
  EXPECT_EQ(differingPixels(everything, culled), 0);
  const int w = culled.width();
  const int h = culled.height();
  for (const auto& [x, y] : {std::pair(0, h / 2), std::pair(w - 1, h / 2), std::pair(w / 2, 0),
                             std::pair(w / 2, h - 1)}) {
    EXPECT_GT(culled.at(x, y).r, toRgb(kSky).r + 50) << "a box over the edge at " << x << ", " << y;
  }
}

// The pixels of `a` and `b` whose colours differ by more than `tolerance` in some channel.
int pixelsApart(const Picture& a, const Picture& b, int tolerance) {
  int apart = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Rgb p = a.at(x, y);
      const Rgb q = b.at(x, y);
      apart += (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
                std::abs(p.b - q.b) > tolerance)
                   ? 1
                   : 0;
    }
  }
  return apart;
}

// A street of people, near to far, in a view as wide as the game's (so that a shape covers as many
// pixels as there): coarser meshes for the far ones send far fewer triangles and leave the picture
// as it was but for a few pixels on the outlines.
TEST_F(GlRenderTest, LevelsOfDetailSendFewerTrianglesForTheSamePicture) {
  startWith([](Scene&) {});
  Camera& camera = addCamera(scene());
  camera.fieldOfView = 10;  // 120 pixels high, as much of a person as 720 at 60 degrees
  camera.gameObject().setPosition({0, 1.5f, 0});
  addFarFog(scene());
  addSun(scene(), {50, -30, 0}, 0.35f);
  for (int i = 0; i < 40; ++i) {
    GameObject& body = scene().create("Body");
    body.setPosition({(i % 5 - 2) * 0.15f * static_cast<float>(i + 4), 1.25f, 4.0f + 3.0f * i});
    auto& capsule = body.add<MeshRenderer>();
    capsule.shape = Shape::Capsule;
    capsule.size = {0.6f, 0.8f, 0.4f};
    capsule.material.colour = kPaint;
    GameObject& head = scene().create("Head", &body);
    head.setLocalPosition({0, 0.6f, 0});
    auto& sphere = head.add<MeshRenderer>();
    sphere.shape = Shape::Sphere;
    sphere.size = Vec3(0.36f);
    sphere.material.colour = {0.9f, 0.75f, 0.6f};
  }
  renderer_->setPicksDetail(false);
  const Picture finest = shoot("finest.png");
  const size_t finestTriangles = renderer_->lastFrame().triangles;
  renderer_->setPicksDetail(true);
  const Picture picked = shoot("picked.png");
  const size_t pickedTriangles = renderer_->lastFrame().triangles;
  ASSERT_TRUE(finest.loaded());
  ASSERT_TRUE(picked.loaded());
  EXPECT_LT(pickedTriangles * 3, finestTriangles) << "a third or less";
  int people = 0;
  for (int y = 0; y < finest.height(); ++y) {
    for (int x = 0; x < finest.width(); ++x) {
      people += finest.at(x, y).g != toRgb(kSky).g ? 1 : 0;
    }
  }
  EXPECT_GT(people, 2000) << "the street fills much of the view";
  // Half a pixel of outline moved shows as a pixel here and there along the rims: under one in a
  // hundred.
  EXPECT_LT(pixelsApart(finest, picked, 48), people / 100) << "of " << people;
}

// The flat-faced shapes are coloured in the scene's order with no depth laid first, the round ones
// nearest first, each kind by programs of its own: the nearest shape must still show at every
// pixel, whichever program (flat or round, patterned or plain) and batch draws it, and no pixel
// be left unpainted.
TEST_F(GlRenderTest, TheNearestShapeShowsAtEveryPixel) {
  startWith([](Scene&) {});
  Camera& camera = addCamera(scene());
  addFarFog(scene());
  addSun(scene(), {0, 90, 0}, 1.0f);                           // unlit colours, no highlight
  addBox(scene(), {0, 0, 12}, {40, 40, 1}, Vec3(1), "brick");  // fills the view
  const Vec3 hidden{0, 0, 1};
  addBox(scene(), {0, 0, 20}, Vec3(6), hidden);  // behind the wall
  const Vec3 red{1, 0, 0};
  addBox(scene(), {0, 0, 6}, Vec3(2), red);
  const Vec3 ballAt{-3, 0, 7};
  MeshRenderer& ball = addBox(scene(), ballAt, Vec3(2.5f), kPaint);
  ball.shape = Shape::Sphere;
  const Picture picture = shoot("nearest.png");
  ASSERT_TRUE(picture.loaded());
  const int w = picture.width();
  const int h = picture.height();
  expectColour(picture.at(w / 2, h / 2), toRgb(red), "the box in front of the wall");
  const Vec3 ballPixel = camera.worldToScreen(ballAt, w, h);
  expectColour(picture.at(static_cast<int>(ballPixel.x), static_cast<int>(ballPixel.y)),
               toRgb(kPaint), "the ball in front of the wall");
  int unpainted = 0;
  int seenThrough = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgb p = picture.at(x, y);
      unpainted += (std::abs(p.r - toRgb(kSky).r) < 8 && std::abs(p.g - toRgb(kSky).g) < 8 &&
                    std::abs(p.b - toRgb(kSky).b) < 8)
                       ? 1
                       : 0;
      seenThrough += (p.b > p.r && p.b > p.g) ? 1 : 0;
    }
  }
  EXPECT_EQ(unpainted, 0) << "sky shows through the shapes";
  EXPECT_EQ(seenThrough, 0) << "the box behind the wall shows";
}

TEST_F(GlRenderTest, ShapesPastTheCullDistanceAreNotDrawn) {
  startWith([](Scene&) {});
  Camera& camera = addCamera(scene());
  addFarFog(scene());
  addSun(scene(), {0, 90, 0}, 1.0f);
  addBox(scene(), {0, 0, 30}, Vec3(4), kPaint);
  const Rgb paint = toRgb(kPaint);
  // The box's bounds come within 26.5 m, though its near face is 28 m away: kept whole.
  camera.cullDistance = 27;
  expectColour(shoot("reached.png").at(kWidth / 2, kHeight / 2), paint, "cut in the bounds");
  camera.cullDistance = 25;
  expectColour(shoot("cut.png").at(kWidth / 2, kHeight / 2), toRgb(kSky), "cut short of them");
  EXPECT_EQ(renderer_->lastFrame().instancesCulled, 1u);
}

}  // namespace
}  // namespace bd::render

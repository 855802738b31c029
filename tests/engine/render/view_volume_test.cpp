#include "engine/render/view_volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <glm/ext/matrix_transform.hpp>

#include "../core/engine_fixture.h"
#include "engine/render/camera.h"

namespace bd::render {
namespace {

constexpr int kVolumeW = 1280;
constexpr int kVolumeH = 720;
constexpr float kFar = 100.0f;

class ViewVolumeTest : public core_test::EngineTest {
 protected:
  void SetUp() override {
    startWith([](Scene&) {});
  }

  Camera& cameraAt(Vec3 position, Vec3 angles) {
    GameObject& object = scene().create("Camera");
    object.setPosition(position);
    object.setEulerAngles(angles);
    Camera& camera = object.add<Camera>();
    camera.farClip = kFar;
    return camera;
  }
};

struct SphereCase {
  const char* what;
  Vec3 offset;  // of the centre, in the camera's own axes: +x right, +y up, +z ahead
  float radius;
  float cullDistance;
  bool seen;
};

// With a 60 degree field of view at 16:9, the view at 10 m ahead is about 20.5 m wide and
// 11.5 m high; the side planes lean 46 degrees from the view direction, the others 30.
const std::vector<SphereCase> kSpheres = {
    {"straight ahead", {0, 0, 10}, 1, 0, true},
    {"wholly left", {-15, 0, 10}, 1, 0, false},
    {"straddling the left side", {-11, 0, 10}, 1, 0, true},
    {"wholly right", {15, 0, 10}, 1, 0, false},
    {"straddling the right side", {11, 0, 10}, 1, 0, true},
    {"wholly above", {0, 9, 10}, 1, 0, false},
    {"straddling the top", {0, 6.5f, 10}, 1, 0, true},
    {"wholly below", {0, -9, 10}, 1, 0, false},
    {"straddling the bottom", {0, -6.5f, 10}, 1, 0, true},
    {"behind the camera", {0, 0, -5}, 1, 0, false},
    {"around the eye", {0, 0, -0.5f}, 1, 0, true},
    {"beyond the far plane", {0, 0, kFar + 3}, 2, 0, false},
    {"straddling the far plane", {0, 0, kFar + 1}, 2, 0, true},
    // The far plane is at a depth: its corners are farther than farClip in a straight line.
    {"in a far corner", {80, 45, kFar - 2}, 0.5f, 0, true},
    {"beyond the cull distance", {0, 0, 60}, 5, 50, false},
    {"reaching into the cull distance", {0, 0, 54}, 5, 50, true},
    {"beyond the cull distance off to the side", {30, 0, 45}, 1, 50, false},
    {"a negative cull distance cuts nothing", {0, 0, 60}, 5, -1, true},
    {"large, its centre far left but its edge in view", {-40, 0, 10}, 40, 0, true},
};

// The same cases from an upright camera and from one turned and tilted, so that the planes must
// follow the camera's rotation.
TEST_F(ViewVolumeTest, SeesSpheresThatReachIntoTheView) {
  const Vec3 poses[] = {{0, 0, 0}, {20, 135, 0}};
  for (const Vec3& angles : poses) {
    Camera& camera = cameraAt({1, 2, 3}, angles);
    const Quat turn = camera.gameObject().rotation();
    for (const SphereCase& c : kSpheres) {
      SCOPED_TRACE(::testing::Message()
                   << c.what << ", camera angles " << angles.x << " " << angles.y);
      camera.cullDistance = c.cullDistance;
      const ViewVolume volume = camera.viewVolume(kVolumeW, kVolumeH);
      const BoundingSphere sphere{Vec3(1, 2, 3) + turn * c.offset, c.radius};
      EXPECT_EQ(volume.sees(sphere), c.seen);
    }
  }
}

TEST_F(ViewVolumeTest, LongRoadBesideTheViewIsSeenByTheEndThatReachesIn) {
  Camera& camera = cameraAt({0, 0, 0}, {0, 0, 0});
  // 200 m long, its middle 100 m to the left of the view, its right end straight ahead.
  const glm::mat4 road =
      glm::scale(glm::translate(glm::mat4(1.0f), {-100, -2, 10}), {200, 0.2f, 4});
  EXPECT_TRUE(camera.viewVolume(kVolumeW, kVolumeH).sees(boundsOfUnitCube(road)));
}

TEST_F(ViewVolumeTest, SpheresWithNanAreKept) {
  Camera& camera = cameraAt({0, 0, 0}, {0, 0, 0});
  camera.cullDistance = 50;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const ViewVolume volume = camera.viewVolume(kVolumeW, kVolumeH);
  EXPECT_TRUE(volume.sees({{nan, 0, 10}, 1}));
  EXPECT_TRUE(volume.sees({{0, 0, 10}, nan}));
}

// Whatever a sphere has inside the clip space of the camera's own matrix must be seen.
TEST_F(ViewVolumeTest, NeverDropsASphereWithAPointOnScreen) {
  Camera& camera = cameraAt({3, 1, -2}, {10, -40, 0});
  const glm::mat4 toClip = camera.projection(kVolumeW, kVolumeH) * camera.view();
  const ViewVolume volume = camera.viewVolume(kVolumeW, kVolumeH);
  std::mt19937 random(5);
  std::uniform_real_distribution<float> place(-60, 60);
  std::uniform_real_distribution<float> size(0.1f, 20);
  std::normal_distribution<float> spread(0, 1);
  int onScreen = 0;
  for (int s = 0; s < 2000; ++s) {
    const BoundingSphere sphere{{place(random), place(random), place(random)}, size(random)};
    bool anyInside = false;
    for (int p = 0; p < 64 && !anyInside; ++p) {
      const Vec3 direction = glm::normalize(Vec3(spread(random), spread(random), spread(random)));
      const glm::vec4 clip = toClip * glm::vec4(sphere.centre + direction * sphere.radius, 1);
      anyInside =
          std::abs(clip.x) < clip.w && std::abs(clip.y) < clip.w && std::abs(clip.z) < clip.w;
    }
    if (anyInside) {
      ++onScreen;
      EXPECT_TRUE(volume.sees(sphere)) << "sphere " << s;
    }
  }
  EXPECT_GT(onScreen, 100) << "too few spheres reached the view to show anything";
}

struct CubeCase {
  const char* what;
  glm::mat4 model;
};

// The sphere holds all eight corners and touches the farthest: no corner pokes out, and it is
// no looser than it need be.
TEST(BoundsOfUnitCube, PassesThroughTheFarthestCorner) {
  glm::mat4 sheared(1.0f);
  sheared[1] = {2, 1, 0, 0};  // y leans over towards x, as under a squashed and turned parent
  const std::vector<CubeCase> cases = {
      {"unit", glm::mat4(1.0f)},
      {"scaled and moved", glm::scale(glm::translate(glm::mat4(1.0f), {5, 6, 7}), {2, 4, 8})},
      {"turned", glm::rotate(glm::mat4(1.0f), 0.7f, glm::normalize(Vec3(1, 2, 3)))},
      {"sheared", glm::translate(sheared, {1, 0, 0})},
      {"flat", glm::scale(glm::mat4(1.0f), {3, 0, 3})},
  };
  for (const CubeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const BoundingSphere sphere = boundsOfUnitCube(c.model);
    EXPECT_NEAR(glm::distance(sphere.centre, Vec3(c.model[3])), 0.0f, 1e-5f);
    float farthest = 0;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                       (corner & 4) ? 0.5f : -0.5f);
      const Vec3 world(c.model * glm::vec4(local, 1));
      farthest = std::max(farthest, glm::distance(world, sphere.centre));
    }
    EXPECT_NEAR(sphere.radius, farthest, 1e-4f);
  }
}

}  // namespace
}  // namespace bd::render

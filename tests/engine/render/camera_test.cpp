/*
 * Checks how Camera turns world points into pixels of a 1280x720 picture, turns pixels back into
 * rays, and which camera Camera::main picks. The fixture starts an empty scene, and the tests put
 * in the cameras they need through cameraAt, then change the fields under test before asking for a
 * result. Screen x and y count from the bottom left with y upwards, and z is the signed depth
 * along the view direction in world units. Since worldToScreen and screenRay must undo each other,
 * some tests run a point through both.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../core/engine_fixture.h"

namespace bd::render {
namespace {

constexpr int kW = 1280;
constexpr int kH = 720;
// A hundredth of a pixel: offsets smaller than this count as lying on the centre, which absorbs
// float rounding.
constexpr float kPixel = 0.01f;

class CameraTest : public core_test::EngineTest {
 protected:
  void SetUp() override {
    startWith([](Scene&) {});
  }

  Camera& cameraAt(Vec3 position, Vec3 angles, const std::string& name = "Camera") {
    GameObject& object = scene().create(name);
    object.setPosition(position);
    object.setEulerAngles(angles);
    return object.add<Camera>();
  }
};

// One row of the projection table. The offset is along the world's axes, not the camera's, so a
// row with a turned camera shows which world direction ends up on which side.
struct Projected {
  const char* what;
  Vec3 angles;  // of the camera, which stands at (1, 2, 3)
  Vec3 offset;  // of the point from the camera
  // Where the point lands relative to the viewport centre: -1 left/below, 0 on, +1 right/above.
  int side;
  int height;
};

TEST_F(CameraTest, PointsLandWhereTheLeftHandedAxesPutThem) {
  const std::vector<Projected> cases = {
      {"straight ahead", {0, 0, 0}, {0, 0, 10}, 0, 0},
      {"to the right", {0, 0, 0}, {3, 0, 10}, 1, 0},
      {"to the left", {0, 0, 0}, {-3, 0, 10}, -1, 0},
      {"above", {0, 0, 0}, {0, 3, 10}, 0, 1},
      {"below", {0, 0, 0}, {0, -3, 10}, 0, -1},
      // Heading 90 looks along +x; its right is -z.
      {"ahead when turned right", {0, 90, 0}, {10, 0, 0}, 0, 0},
      {"right when turned right", {0, 90, 0}, {10, 0, -3}, 1, 0},
      // Looking straight down with the top of the view towards heading 0 (+z).
      {"below when looking down", {90, 0, 0}, {0, -10, 0}, 0, 0},
      {"north when looking down", {90, 0, 0}, {0, -10, 3}, 0, 1},
      {"east when looking down", {90, 0, 0}, {3, -10, 0}, 1, 0},
  };
  for (const Projected& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec3 eye{1, 2, 3};
    Camera& camera = cameraAt(eye, c.angles);
    // Each offset has 10 units along its view direction, so the depth is 10 in every row. It is
    // depth and not distance: {3, 0, 10} is about 10.44 long and still gives 10.
    const Vec3 screen = camera.worldToScreen(eye + c.offset, kW, kH);
    const Vec2 fromCentre = Vec2(screen) - Vec2(kW / 2.0f, kH / 2.0f);
    EXPECT_NEAR(screen.z, 10.0f, 1e-3f);
    const auto sideOf = [](float d) { return std::abs(d) < kPixel ? 0 : (d > 0 ? 1 : -1); };
    EXPECT_EQ(sideOf(fromCentre.x), c.side) << fromCentre.x;
    EXPECT_EQ(sideOf(fromCentre.y), c.height) << fromCentre.y;
  }
}

// The sign of z is what tells a caller that a point is behind the camera. The second point is off
// the axis, so the depth must not depend on x and y either.
TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth) {
  Camera& camera = cameraAt({0, 0, 0}, {0, 0, 0});
  EXPECT_NEAR(camera.worldToScreen({0, 0, -4}, kW, kH).z, -4.0f, 1e-4f);
  EXPECT_NEAR(camera.worldToScreen({2, 1, -4}, kW, kH).z, -4.0f, 1e-4f);
  // In the camera's own plane there is no picture, but the numbers stay finite.
  const Vec3 sideways = camera.worldToScreen({5, 0, 0}, kW, kH);
  // Depth is zero here, so a plain perspective divide would give infinity or NaN.
  EXPECT_TRUE(std::isfinite(sideways.x) && std::isfinite(sideways.y));
}

TEST_F(CameraTest, FieldOfViewSpansTheViewportHeight) {
  Camera& camera = cameraAt({0, 0, 0}, {0, 0, 0});
  // Half of 90 is 45 degrees, whose tangent is 1, so a point as far up as it is ahead lies on the
  // top edge at 720. Sideways the same angle gives 640 + 360 = 1000, short of the right edge at
  // 1280, which shows that the angle is the vertical one.
  camera.fieldOfView = 90.0f;
  // At 45 degrees up, the top edge of the picture.
  EXPECT_NEAR(camera.worldToScreen({0, 10, 10}, kW, kH).y, static_cast<float>(kH), 0.05f);
  // The same angle sideways lands inside the wider picture, at centre plus half the height.
  EXPECT_NEAR(camera.worldToScreen({10, 0, 10}, kW, kH).x, kW / 2.0f + kH / 2.0f, 0.05f);
}

TEST_F(CameraTest, ViewportInACornerMapsIntoThatCorner) {
  Camera& camera = cameraAt({0, 0, 0}, {0, 0, 0});
  // The rectangle is left, bottom, width and height as fractions of the window. Its centre is 0.75
  // + 0.25 / 2 = 0.875 each way, or pixel (1120, 630), so positions are counted over the whole
  // window and not from the viewport's own corner.
  camera.viewport = {0.75f, 0.75f, 0.25f, 0.25f};
  const Vec3 ahead = camera.worldToScreen({0, 0, 10}, kW, kH);
  EXPECT_NEAR(ahead.x, kW * 0.875f, kPixel);
  EXPECT_NEAR(ahead.y, kH * 0.875f, kPixel);
  const Ray ray = camera.screenRay({kW * 0.875f, kH * 0.875f}, kW, kH);
  EXPECT_NEAR(glm::dot(ray.direction, math::kForward), 1.0f, 1e-5f);
}

TEST_F(CameraTest, RayThroughAPixelPassesThroughThePointThatProjectsThere) {
  // Pitch, heading and roll are all set and the viewport is off centre, so a mistake in any one of
  // them shows as a miss.
  Camera& camera = cameraAt({4, 5, -6}, {15, 200, 10});
  camera.viewport = {0.1f, 0.2f, 0.5f, 0.6f};
  const std::vector<Vec3> offsets = {{0, 0, 20}, {3, -2, 15}, {-7, 4, 30}, {0.5f, 0.5f, 1}};
  for (const Vec3& offset : offsets) {
    // Turning the offset by the camera's rotation makes it relative to the view, so a positive z
    // puts every point in front.
    const Vec3 world = camera.gameObject().position() + camera.gameObject().rotation() * offset;
    const Vec3 screen = camera.worldToScreen(world, kW, kH);
    const Ray ray = camera.screenRay(Vec2(screen), kW, kH);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    const Vec3 toPoint = world - ray.origin;
    EXPECT_GT(glm::dot(toPoint, ray.direction), 0.0f) << "the point lies ahead along the ray";
    // Taking away the part of toPoint that runs along the ray leaves the shortest distance from
    // the point to the ray. This needs a direction of unit length, checked above.
    const float missBy = glm::length(toPoint - ray.direction * glm::dot(toPoint, ray.direction));
    // The allowance grows with distance, as a small error in angle does: about 0.04 for a point 20
    // units away.
    EXPECT_LT(missBy, 2e-3f * glm::length(offset)) << offset.x << " " << offset.y;
    // And back: a point along the ray lands on the same pixel.
    const Vec3 again = camera.worldToScreen(ray.origin + ray.direction * 12.0f, kW, kH);
    EXPECT_NEAR(again.x, screen.x, 0.05f);
    EXPECT_NEAR(again.y, screen.y, 0.05f);
  }
}

TEST_F(CameraTest, RayStartsOnTheNearPlane) {
  Camera& camera = cameraAt({0, 1, 0}, {0, 0, 0});
  camera.nearClip = 0.5f;
  const Ray ray = camera.screenRay({kW / 2.0f, kH / 2.0f}, kW, kH);
  // The camera stands at z = 0 looking along +z, so the near plane's distance is the origin's z,
  // while y stays at the camera's own height.
  EXPECT_NEAR(ray.origin.z, 0.5f, 1e-4f);
  EXPECT_NEAR(ray.origin.y, 1.0f, 1e-4f);
}

// A zero near distance, a far plane behind it, a zero angle and an empty viewport can each lead to
// a division by zero when used as they are.
TEST_F(CameraTest, SettingsOutOfRangeStillGiveFiniteNumbers) {
  Camera& camera = cameraAt({0, 0, 0}, {0, 0, 0});
  camera.nearClip = 0.0f;
  camera.farClip = -5.0f;
  camera.fieldOfView = 0.0f;
  camera.viewport = {0, 0, 0, 0};
  const Vec3 screen = camera.worldToScreen({1, 1, 10}, kW, kH);
  const Ray ray = camera.screenRay({3, 3}, kW, kH);
  for (float v : {screen.x, screen.y, screen.z, ray.origin.x, ray.direction.x, ray.direction.z}) {
    EXPECT_TRUE(std::isfinite(v));
  }
  // An empty viewport still covers one pixel, so its width and height can be divided by.
  EXPECT_EQ(camera.pixelRect(kW, kH), glm::ivec4(0, 0, 1, 1));
}

// The tag outranks the order of making, but only among cameras that can render: a disabled
// component or an inactive object is passed over, and the untagged camera takes its place. With
// none left the answer is null.
TEST_F(CameraTest, MainPrefersTheTaggedRenderingCamera) {
  EXPECT_EQ(Camera::main(scene()), nullptr);
  Camera& first = cameraAt({0, 0, 0}, {0, 0, 0}, "First");
  EXPECT_EQ(Camera::main(scene()), &first);
  Camera& tagged = cameraAt({0, 0, 0}, {0, 0, 0}, "Tagged");
  tagged.gameObject().setTag("MainCamera");
  EXPECT_EQ(Camera::main(scene()), &tagged);
  tagged.setEnabled(false);
  EXPECT_EQ(Camera::main(scene()), &first);
  tagged.setEnabled(true);
  tagged.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(scene()), &first);
  first.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(scene()), nullptr);
}

// With a choice, the first made wins, however the cameras were switched on and off since.
TEST_F(CameraTest, MainAmongSeveralIsTheFirstMade) {
  for (const char* tag : {"Untagged", "MainCamera"}) {
    SCOPED_TRACE(tag);
    Camera& older = cameraAt({0, 0, 0}, {0, 0, 0}, "Older");
    Camera& newer = cameraAt({0, 0, 0}, {0, 0, 0}, "Newer");
    older.gameObject().setTag(tag);
    newer.gameObject().setTag(tag);
    // Switching off and on would move this camera behind the newer one in a list kept in order of
    // enabling.
    older.setEnabled(false);
    older.setEnabled(true);  // now switched on after the newer one
    EXPECT_EQ(Camera::main(scene()), &older);
    older.gameObject().setTag("Untagged");
    // In the tagged round only the newer camera still has the tag, so it wins. In the untagged
    // round nothing has changed, and the older one stays first.
    EXPECT_EQ(Camera::main(scene()), std::string(tag) == "MainCamera" ? &newer : &older);
    // Both cameras must be gone before the next round, or a leftover would be the first made
    // there.
    scene().destroyNow(older.gameObject());
    EXPECT_EQ(Camera::main(scene()), &newer);
    scene().destroyNow(newer.gameObject());
    EXPECT_EQ(Camera::main(scene()), nullptr);
  }
}

}  // namespace
}  // namespace bd::render

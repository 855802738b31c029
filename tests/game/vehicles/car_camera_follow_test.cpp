#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "../game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/common/clear_view.h"
#include "game/vehicles/car_camera_follow.h"
#include "game/vehicles/car_cont.h"
#include "scenes/car_kinds.h"

namespace bd::testing {
namespace {

constexpr size_t kSportsCar = 3;

struct FollowCase {
  const char* name;
  float framesPerSecond;
  bool interpolate;
  bool smooth;  // whether the camera's distance to the car should change smoothly
};

// The sports car on wide flat ground, driven to 60 km/h and let coast, with a chase camera
// following it. Between two frames the camera's distance to the car may only drift as the speed
// changes: a body that moves only on frames with a step makes the car jump back and forth in the
// picture.
class CarCameraFollowTest : public GameFixture {
 protected:
  void build(bool interpolate) {
    play([&](Scene& s) {
      auto& ground = s.create("Ground").add<physics::MeshCollider>();
      constexpr float kHalf = 2000.0f;
      ground.vertices = {
          {-kHalf, 0, -kHalf}, {kHalf, 0, -kHalf}, {kHalf, 0, kHalf}, {-kHalf, 0, kHalf}};
      ground.indices = {0, 2, 1, 0, 3, 2};
      car =
          &scenes::makeDrivableCar(s, scenes::shippedCast().cars[kSportsCar], {0, 0, -1500}, 0.0f);
      car->get<physics::RigidBody>()->setInterpolate(interpolate);
      GameObject& view = s.create("ChaseCamera");
      follow = &view.add<game::CarCameraFollow>();
      follow->target = car;
      follow->offset = {0.0f, 2.5f, -7.0f};
    });
  }
  void gas(const char* operation) {
    ASSERT_TRUE(types.find("CarCont")->operation(operation)->call(*car->get<game::CarCont>(),
                                                                  std::nullopt));
  }
  float distance() const { return glm::length(follow->gameObject().position() - car->position()); }
  float speed() const { return car->get<physics::RigidBody>()->speed(); }

  GameObject* car = nullptr;
  game::CarCameraFollow* follow = nullptr;
};

TEST_F(CarCameraFollowTest, TheDistanceToTheCarChangesSmoothlyFrameToFrame) {
  const FollowCase cases[] = {
      {"60 fps", 60.0f, true, true},
      {"30 fps", 30.0f, true, true},
      {"60 fps, the body not interpolated", 60.0f, false, false},
  };
  constexpr float kLargestJump = 0.05f;  // metres between two frames
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.interpolate);
    const float dt = 1.0f / c.framesPerSecond;
    frames(30, dt);
    gas("GasPressed");
    for (int frame = 0; frame < 600 && speed() < 60.0f / 3.6f; ++frame) {
      frames(1, dt);
    }
    ASSERT_GE(speed(), 60.0f / 3.6f);
    gas("GasReleased");
    frames(static_cast<int>(c.framesPerSecond), dt);  // the camera catches up
    float largestJump = 0.0f;
    float last = distance();
    for (int frame = 0; frame < static_cast<int>(2.0f * c.framesPerSecond); ++frame) {
      frames(1, dt);
      largestJump = std::max(largestJump, std::abs(distance() - last));
      last = distance();
    }
    EXPECT_GT(speed(), 40.0f / 3.6f) << "still moving along";
    EXPECT_LT(last, 12.0f) << "close behind";
    if (c.smooth) {
      EXPECT_LT(largestJump, kLargestJump);
    } else {
      EXPECT_GT(largestJump, kLargestJump);
    }
  }
}

// Switched on, a view starts where it belongs rather than sweeping in; one with no smoothing
// rides on the car.
TEST_F(CarCameraFollowTest, AViewStartsInPlaceAndAFixedOneRidesOnTheCar) {
  build(true);
  frames(10);
  follow->gameObject().setActive(false);
  car->setPosition(car->position() + Vec3(30.0f, 0.0f, 0.0f));
  frames(2);
  follow->gameObject().setActive(true);
  const Vec3 wanted = car->position() + car->rotation() * follow->offset;
  EXPECT_LT(glm::length(follow->gameObject().position() - wanted), 0.2f);
  follow->sharpness = 0.0f;
  gas("GasPressed");
  for (int frame = 0; frame < 120; ++frame) {
    frames(1);
    const Vec3 onCar = car->position() + car->rotation() * follow->offset;
    ASSERT_LT(glm::length(follow->gameObject().position() - onCar), 1e-3f) << frame;
  }
  const Vec3 ahead = follow->gameObject().forward();
  EXPECT_GT(ahead.z, 0.8f) << "it looks the way the car goes";
}

// Put somewhere by the game rather than driven there, the car is looked at from its new place at
// once: in play, with the game standing still (a race waiting at its start line), and on the
// very frame its view is switched on (the plane put at the start of its flight).
TEST_F(CarCameraFollowTest, AViewStartsAnewWhereItsCarIsPut) {
  struct Case {
    const char* what;
    float timeScale;
    bool switchedOn;  // the view is switched on in the frame the car is put
  };
  const Case cases[] = {
      {"driving", 1.0f, false},
      {"waiting, the game standing still", 0.0f, false},
      {"switched on, then the car put", 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build(true);
    frames(10);
    engine->clock().timeScale = c.timeScale;
    if (c.switchedOn) {
      follow->gameObject().setActive(false);
      frames(1);
      follow->gameObject().setActive(true);
    }
    car->setPosition(car->position() + Vec3(40.0f, 0.0f, 25.0f));
    car->setRotation(math::angleAxis(90.0f, math::kUp));
    frames(1);
    const Vec3 wanted = car->position() + car->rotation() * follow->offset;
    EXPECT_LT(glm::length(follow->gameObject().position() - wanted), 0.05f);
    EXPECT_GT(follow->gameObject().forward().x, 0.9f) << "looking the way the car faces";
  }
}

// The car backs towards a wall: the camera behind it stays on the car's side of the wall, with
// room for its picture, and goes back when the car leaves the wall behind.
TEST_F(CarCameraFollowTest, TheViewStaysOnTheCarsSideOfAWallBehindIt) {
  build(true);
  frames(10);
  const float nearFace = car->position().z - 4.0f;
  GameObject& wall = scene().create("Wall");
  wall.setActive(false);
  wall.setPosition({car->position().x, 5.0f, nearFace - 0.5f});
  wall.add<physics::BoxCollider>().size = {30.0f, 10.0f, 1.0f};
  wall.setActive(true);
  frames(2);
  const Vec3 at = follow->gameObject().position();
  EXPECT_GT(at.z, nearFace);
  EXPECT_NEAR(at.z, nearFace + game::kViewClearance, 0.05f) << "as far back as it can";
  EXPECT_LT(at.z, car->position().z);
  const Vec3 ahead = follow->gameObject().forward();
  EXPECT_GT(ahead.z, 0.0f) << "it still looks at the car and past it";
  scene().destroyNow(wall);
  frames(1);
  const Vec3 wanted = car->position() + car->rotation() * follow->offset;
  EXPECT_LT(glm::length(follow->gameObject().position() - wanted), 0.05f);
}

}  // namespace
}  // namespace bd::testing

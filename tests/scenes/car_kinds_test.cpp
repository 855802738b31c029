#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "../game/game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicles/car_cont.h"
#include "scenes/car_kinds.h"
#include "scenes/city/city_plan.h"

namespace bd::testing {
namespace {

using scenes::CarKind;

constexpr float kKmh = 1.0f / 3.6f;
constexpr int kKindStepsPerSecond = 50;  // the engine's fixed step is 0.02 s

float seconds(int steps) {
  return static_cast<float>(steps) * kFixedStep;
}

// Degrees clockwise from +z seen from above; the car's pitch plays no part.
float headingOf(Vec3 forward) {
  return glm::degrees(std::atan2(forward.x, forward.z));
}

// Heading change between two headings, within -180..180.
float turnBetween(float from, float to) {
  float d = to - from;
  while (d > 180.0f) {
    d -= 360.0f;
  }
  while (d < -180.0f) {
    d += 360.0f;
  }
  return d;
}

// The raised area's ramps, as the city builds them.
constexpr float kRampRise = scenes::city::kRaisedHeight - scenes::city::kKerbHeight;
constexpr float kRampLength = scenes::city::kRampLength;

// Near one edge of the ground, facing across it.
constexpr Vec3 kKindStart{0.0f, 0.0f, -2500.0f};

// Ground as the city's: a triangle mesh, here a square 6 km across with its top at y 0.
void flatGround(Scene& s) {
  auto& mesh = s.create("Ground").add<physics::MeshCollider>();
  constexpr float kHalf = 3000.0f;
  mesh.vertices = {
      {-kHalf, 0.0f, -kHalf}, {kHalf, 0.0f, -kHalf}, {kHalf, 0.0f, kHalf}, {-kHalf, 0.0f, kHalf}};
  mesh.indices = {0, 2, 1, 0, 3, 2};
}

// One car of each kind on wide flat ground whose top is y 0, driven through its CarCont as a
// script drives it: the pedal operations and the "Horizontal" axis. Each frame is one physics
// step, so time is counted in simulated steps.
class CarKindTest : public GameFixture, public ::testing::WithParamInterface<size_t> {
 protected:
  const CarKind& kind() const { return scenes::shippedCast().cars[GetParam()]; }
  std::string name() const { return kind().model.name; }

  // The car is let settle on its springs for a second, the brake held if `braked`.
  void build(const std::function<void(Scene&)>& scenery = {}, Vec3 start = kKindStart,
             bool braked = false) {
    play([&](Scene& s) {
      flatGround(s);
      if (scenery) {
        scenery(s);
      }
      car = &scenes::makeDrivableCar(s, kind(), start, 0.0f);
    });
    cont = car->get<game::CarCont>();
    body = car->get<physics::RigidBody>();
    if (braked) {
      call("BreakPressed");
    }
    steps(kKindStepsPerSecond);
  }
  void steps(int count) { frames(count, kFixedStep); }
  void call(const char* operation) {
    ASSERT_TRUE(types.find("CarCont")->operation(operation)->call(*cont, std::nullopt));
  }
  void steer(float value) { engine->input().holdAxis("Horizontal", value); }
  float speed() const { return body->speed(); }
  Vec3 forward() const { return car->forward(); }
  // Steps until `done` holds or `limit` steps have run; the steps taken.
  template <class Done>
  int stepUntil(Done done, int limit) {
    int taken = 0;
    while (taken < limit && !done()) {
      steps(1);
      ++taken;
    }
    return taken;
  }

  GameObject* car = nullptr;
  game::CarCont* cont = nullptr;
  physics::RigidBody* body = nullptr;
};

// From rest to 100 km/h, the brake alone from there to a stop, then the gas again until the car
// gains no more speed.
TEST_P(CarKindTest, AcceleratesBrakesAndTopsOutLikeItsKind) {
  build();
  call("GasPressed");
  const int toHundred =
      stepUntil([&] { return speed() >= 100.0f * kKmh; }, 20 * kKindStepsPerSecond);
  const float zeroToHundred = seconds(toHundred);
  EXPECT_GE(zeroToHundred, 4.0f) << name();
  EXPECT_LE(zeroToHundred, 10.0f) << name();

  call("GasReleased");
  call("BreakPressed");
  const Vec3 brakeFrom = car->position();
  const Vec3 heading = forward();
  float sideways = 0.0f;
  stepUntil(
      [&] {
        const Vec3 v = body->velocity();
        sideways = std::max(sideways, std::abs(glm::dot(v, glm::cross(math::kUp, heading))));
        return speed() < 0.05f;
      },
      10 * kKindStepsPerSecond);
  const Vec3 travelled = car->position() - brakeFrom;
  const float stoppingDistance = glm::length(Vec3(travelled.x, 0.0f, travelled.z));
  const float headingChange = std::abs(turnBetween(headingOf(heading), headingOf(forward())));
  EXPECT_LT(speed(), 0.05f) << name() << " has not stopped";
  EXPECT_LE(stoppingDistance, 45.0f) << name();
  EXPECT_LT(headingChange, 2.0f) << name();
  EXPECT_LT(sideways, 0.3f) << name() << " slides sideways, m/s";

  call("BreakReleased");
  call("GasPressed");
  // Top speed: the speed at which a whole second adds less than 0.1 km/h.
  const int limit = 120 * kKindStepsPerSecond;
  int ran = 0;
  float gained = 0.0f;
  do {
    const float before = speed();
    steps(kKindStepsPerSecond);
    ran += kKindStepsPerSecond;
    gained = speed() - before;
  } while (gained >= 0.1f * kKmh && ran < limit);
  const float top = speed();
  const float topKmh = top / kKmh;
  EXPECT_GE(topKmh, 120.0f) << name();
  EXPECT_LE(topKmh, 220.0f) << name();
  EXPECT_LT(gained, 0.1f * kKmh) << name() << " was still gaining speed";
  std::printf("%-16s %-20s 0-100 km/h %4.1f s   top %3.0f km/h   100-0 km/h in %4.1f m\n",
              name().c_str(), kind().kind.c_str(), zeroToHundred, topKmh, stoppingDistance);
}

// What one full-lock turn did.
struct TurnRecord {
  float lowestUp = 1.0f;  // the body's up axis, upward part
  // Yaw rate beyond what the steered wheels' geometry gives, rad/s: below 0 while the car
  // turns less sharply than its wheels point.
  float mostOverYaw = std::numeric_limits<float>::lowest();
  float widestSlip = 0.0f;  // degrees between the heading and the motion
  float turned = 0.0f;      // degrees, clockwise seen from above
  int stepsTurningLeft = 0;
};

// From 60 km/h on flat ground, the steering at full right lock for four seconds, with the gas
// held or let go as the lock goes on.
TEST_P(CarKindTest, TurnsAtFullLockFromSixtyWithoutRollingOverOrSpinning) {
  for (const bool gasHeld : {true, false}) {
    SCOPED_TRACE(gasHeld ? "gas held" : "gas let go");
    build();
    const float wheelBase = cont->qabaqSol->gameObject().localPosition().z -
                            cont->arxaSol->gameObject().localPosition().z;
    const float lock = glm::radians(kind().tuning.maxSteeringAngle);
    call("GasPressed");
    stepUntil([&] { return speed() >= 60.0f * kKmh; }, 20 * kKindStepsPerSecond);
    ASSERT_GE(speed(), 60.0f * kKmh) << name();
    if (!gasHeld) {
      call("GasReleased");
    }
    steer(1.0f);
    TurnRecord r;
    float heading = headingOf(forward());
    for (int step = 0; step < 4 * kKindStepsPerSecond; ++step) {
      steps(1);
      r.lowestUp = std::min(r.lowestUp, math::up(car->rotation()).y);
      const Vec3 v = body->velocity();
      const float ahead = glm::dot(v, forward());
      const float geometric = std::abs(ahead) * std::tan(lock) / wheelBase;
      r.mostOverYaw = std::max(r.mostOverYaw, std::abs(body->angularVelocity().y) - geometric);
      const float now = headingOf(forward());
      const float change = turnBetween(heading, now);
      r.turned += change;
      heading = now;
      if (step > kKindStepsPerSecond / 4 && change <= 0.0f && speed() > 1.0f) {
        ++r.stepsTurningLeft;
      }
      if (glm::length(Vec3(v.x, 0.0f, v.z)) > 2.0f) {
        r.widestSlip = std::max(r.widestSlip, std::abs(turnBetween(headingOf(v), now)));
      }
    }
    std::printf(
        "%-16s turn, %-10s: lowest up %.3f, yaw over the wheels' %.2f rad/s, widest slip %4.1f "
        "deg, turned %3.0f deg, down to %2.0f km/h\n",
        name().c_str(), gasHeld ? "gas held" : "gas let go", r.lowestUp, r.mostOverYaw,
        r.widestSlip, r.turned, speed() / kKmh);
    EXPECT_GT(r.lowestUp, std::cos(glm::radians(10.0f))) << name() << " leans over";
    EXPECT_LT(r.mostOverYaw, 0.1f) << name() << " spins";
    EXPECT_LT(r.widestSlip, 20.0f) << name() << " slides sideways";
    EXPECT_EQ(r.stepsTurningLeft, 0) << name() << " swings the wrong way";
    EXPECT_GT(r.turned, 90.0f) << name() << " hardly turns";
  }
}

// A ramp of the raised area's slope climbing towards +z from `foot`, and the plateau's deck
// beyond its top.
void rampAhead(Scene& s, Vec3 foot) {
  constexpr float kHalfWidth = 6.0f;
  auto& wedge = s.create("Ramp").add<physics::MeshCollider>();
  wedge.gameObject().setPosition(foot);
  wedge.vertices = {{-kHalfWidth, 0.0f, 0.0f},
                    {kHalfWidth, 0.0f, 0.0f},
                    {-kHalfWidth, kRampRise, kRampLength},
                    {kHalfWidth, kRampRise, kRampLength}};
  wedge.indices = {0, 2, 1, 1, 2, 3};
  GameObject& deck = s.create("Deck");
  deck.setPosition(foot + Vec3(0.0f, kRampRise * 0.5f, kRampLength + 50.0f));
  deck.add<physics::BoxCollider>().size = {40.0f, kRampRise, 100.0f};
}

// Held on the brake a third of the way up, then off the brake and onto the gas.
TEST_P(CarKindTest, ClimbsTheRaisedAreasRampFromAStandingStart) {
  const Vec3 foot = kKindStart + Vec3(0.0f, 0.0f, 10.0f);
  const float along = kRampLength / 3.0f;
  const Vec3 onTheSlope = foot + Vec3(0.0f, kRampRise * along / kRampLength + 0.3f, along);
  build([&](Scene& s) { rampAhead(s, foot); }, onTheSlope, true);
  const float braked = car->position().z;
  steps(kKindStepsPerSecond);
  const float standing = car->position().z;
  ASSERT_LT(braked - standing, 0.02f) << name() << " creeps down on the brake, metres a second";
  call("BreakReleased");
  call("GasPressed");
  float rolledBack = 0.0f;
  const float onTheDeck = foot.z + kRampLength + 10.0f;
  const int taken = stepUntil(
      [&] {
        rolledBack = std::max(rolledBack, standing - car->position().z);
        return car->position().z > onTheDeck;
      },
      20 * kKindStepsPerSecond);
  std::printf(
      "%-16s ramp: from standing on the slope to the deck in %.1f s, %.0f km/h at the top\n",
      name().c_str(), seconds(taken), speed() / kKmh);
  EXPECT_GT(car->position().z, onTheDeck) << name() << " never reached the top";
  EXPECT_LT(rolledBack, 0.1f) << name() << " rolls back, metres";
  // It may leave the ground at the crest; it comes to rest on the deck, upright.
  call("GasReleased");
  call("BreakPressed");
  steps(3 * kKindStepsPerSecond);
  EXPECT_NEAR(car->position().y, kRampRise + kind().tuning.centreOfMassHeight, 0.05f) << name();
  EXPECT_GT(math::up(car->rotation()).y, 0.99f) << name();
}

// The visible wheels rest on the ground, roll with the physics wheels and steer with the front
// ones.
TEST_P(CarKindTest, WheelModelsSitOnTheGroundRollAndSteer) {
  build();
  const float radius = kind().tuning.wheelRadius;
  const std::array<Ref<GameObject>, 4> models{cont->qabaqSolTransform, cont->qabaqSagTransform,
                                              cont->arxaSolTransform, cont->arxaSagTransform};
  for (const Ref<GameObject>& model : models) {
    EXPECT_NEAR(model->position().y - radius, 0.0f, 0.015f) << name() << " " << model->name();
  }
  call("GasPressed");
  stepUntil([&] { return speed() >= 30.0f * kKmh; }, 10 * kKindStepsPerSecond);
  call("GasReleased");
  for (const Ref<GameObject>& model : models) {
    const Quat before = model->localRotation();
    const float travelled = speed() * kFixedStep;
    steps(1);
    const float rolled = glm::radians(math::angleBetween(before, model->localRotation()));
    EXPECT_NEAR(rolled, travelled / radius, 0.1f * travelled / radius)
        << name() << " " << model->name();
  }
  steer(1.0f);
  steps(2);
  const float lock = kind().tuning.maxSteeringAngle;
  const std::array<float, 4> steered{lock, lock, 0.0f, 0.0f};
  for (size_t i = 0; i < models.size(); ++i) {
    const Vec3 axle = math::right(models[i]->localRotation());
    EXPECT_NEAR(glm::degrees(std::atan2(-axle.z, axle.x)), steered[i], 0.5f)
        << name() << " " << models[i]->name();
  }
}

std::string kindName(const ::testing::TestParamInfo<size_t>& info) {
  return scenes::shippedCast().cars[info.param].model.name;
}

INSTANTIATE_TEST_SUITE_P(EightCars, CarKindTest, ::testing::Range<size_t>(0, 8), kindName);

}  // namespace
}  // namespace bd::testing

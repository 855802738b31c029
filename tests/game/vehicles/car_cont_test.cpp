/*
 * Drives a CarCont on a simulated four-wheeled car and checks what reaches the wheels, the
 * steering wheel, the wheel models, the pedal groups and the two start buttons. build() wires the
 * scene inside play() and runs one step; a test then presses pedals by operation name, holds the
 * steering axis and advances the world with steps(). Pedal state changes inside the call itself,
 * but torques, brakes and angles reach the wheels during a physics step, so a step has to lie
 * between a press and its check. The zone tests either let the overlapping volumes fire the
 * trigger handlers or call the handlers directly. Building again replaces the pointers the fixture
 * holds, so nothing taken from an earlier build may be used afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "../game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/ui/widgets.h"
#include "game/vehicles/car_cont.h"
#include "game/vehicles/car_mission_zones.h"

namespace bd::testing {
namespace {

using game::CarCont;
using physics::WheelCollider;

// The three settings differ, so a motor torque written where a brake torque or an angle belongs
// fails its comparison.
constexpr float kMotor = 400.0f;
constexpr float kBrake = 300.0f;
constexpr float kLock = 30.0f;
// Well away from the world's origin, so a wheel model left at the origin is about 50 m off and
// cannot pass for one that is with the car.
constexpr Vec3 kCarContAt{30.0f, 0.9f, 40.0f};

// Wheels in the order of CarCont's four references.
enum WheelAt { FrontRight, FrontLeft, RearRight, RearLeft };

// A one-tonne box car on four wheels on wide ground, with its wheel models, steering wheel,
// pedal groups and start buttons, driven by a CarCont, with its race and parkour zone rows beside
// it. Each frame is one physics step.
class CarContTest : public GameFixture {
 protected:
  void SetUp() override { build(); }

  // Without a stored car the key is not written, and a value from an earlier build is not removed
  // either: a caller that wants it absent has to erase the store first. The key is written before
  // play() so that it is there when the scene starts.
  void build(std::optional<int> storedCar = std::nullopt) {
    if (storedCar) {
      store.setInt("CarSelect", *storedCar);
    }
    play([this](Scene& s) {
      GameObject& ground = s.create("Ground");
      // The box is 1 m thick, so its centre at -0.5 puts the driving surface at height 0.
      ground.setPosition({0.0f, -0.5f, 0.0f});
      ground.add<physics::BoxCollider>().size = {200.0f, 1.0f, 200.0f};
      buildCar(s);
      buildControls(s);
    });
    // The wheel model test counts on exactly one step having run when the body of a test begins.
    steps(1);
  }

  // Has to run before buildControls(), which fills in the CarCont made here.
  void buildCar(Scene& s) {
    GameObject& body = s.create("Car");
    body.setPosition(kCarContAt);
    body.add<physics::RigidBody>().setMass(1000.0f);
    auto& box = body.add<physics::BoxCollider>();
    box.size = {1.8f, 0.5f, 4.0f};
    car = &body.add<CarCont>();
    zones = &body.add<game::CarMissionZones>();
    // The zone handlers reach the start buttons through this reference; left empty, they change
    // nothing.
    zones->car = car;
    car->motorForce = kMotor;
    car->breakForce = kBrake;
    car->maxSteeringAngle = kLock;
    // In the order of WheelAt: positive x is right and positive z is front, so the first hub, at
    // 0.9 and 1.4, is the front right one.
    const std::array<Vec3, 4> hubs{
        {{0.9f, 0.0f, 1.4f}, {-0.9f, 0.0f, 1.4f}, {0.9f, 0.0f, -1.4f}, {-0.9f, 0.0f, -1.4f}}};
    for (size_t i = 0; i < hubs.size(); ++i) {
      GameObject& hub = s.create("Hub" + std::to_string(i), &body);
      hub.setLocalPosition(hubs[i]);
      wheels[i] = &hub.add<WheelCollider>();
      // The models get no place of their own here, so one found at its wheel was put there by the
      // code under test.
      models[i] = &s.create("Model" + std::to_string(i), &body);
    }
    car->qabaqSag = wheels[FrontRight];
    car->qabaqSol = wheels[FrontLeft];
    car->arxaSag = wheels[RearRight];
    car->arxaSol = wheels[RearLeft];
    car->qabaqSagTransform = models[FrontRight];
    car->qabaqSolTransform = models[FrontLeft];
    car->arxaSagTransform = models[RearRight];
    car->arxaSolTransform = models[RearLeft];
    GameObject& steering = s.create("SteeringWheel", &body);
    // The tilt makes the wheel's own up axis differ from the car's, so turning it about the wrong
    // axis shows. steeringTurn() undoes this same rotation, and the two angles have to stay equal.
    steering.setLocalRotation(math::angleAxis(-60.0f, math::kRight));
    car->rol = &steering;
  }

  void buildControls(Scene& s) {
    car->StartRace1 = &s.create("StartRace1").add<ui::Button>();
    car->StartPark = &s.create("StartPark").add<ui::Button>();
    // Both start hidden, so a button seen later was shown by a trigger handler.
    car->StartRace1->gameObject().setActive(false);
    car->StartPark->gameObject().setActive(false);
    auto& toggle = s.create("DRRR").add<ui::Button>();
    toggle.image = &toggle.gameObject().add<ui::Image>();
    // Matches the forward gear the car starts in; the dr operation then swaps between the two
    // names in ireliGeri, forward at 0 and reverse at 1.
    toggle.image->sprite = "forward";
    car->DRRR = &toggle;
    car->ireliGeri = {"forward", "reverse"};
    // The scene leaves every other group showing, so a change of none is told from a change.
    for (int i = 0; i < 8; ++i) {
      GameObject& group = s.create("Pedals" + std::to_string(i));
      group.setActive(i % 2 == 0);
      car->pedalsButtons.push_back(&group);
    }
  }

  void steps(int count) { frames(count, kFixedStep); }
  // As a script or a bound button calls it.
  void call(const char* operation) {
    const OperationInfo* op = types.find("CarCont")->operation(operation);
    // Guards the use of op below. A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_NE(op, nullptr) << operation;
    EXPECT_TRUE(op->call(*car, std::nullopt)) << operation;
  }
  // The axis keeps this value through the following steps until it is set again, so one call
  // covers a whole turn.
  void steer(float value) { engine->input().holdAxis("Horizontal", value); }
  WheelCollider& wheel(WheelAt at) const { return *wheels[at]; }
  std::vector<bool> groupsShown() const {
    std::vector<bool> shown;
    for (const Ref<GameObject>& group : car->pedalsButtons) {
      shown.push_back(group->activeSelf());
    }
    return shown;
  }
  // The steering wheel's turn about its own up axis since the scene set it.
  float steeringTurn() const {
    // Taking the set rotation off the present one leaves the turn made since, read as the angle
    // about y in degrees. The tests stay within 50 degrees, well short of where such an angle
    // wraps round.
    const Quat set = math::angleAxis(-60.0f, math::kRight);
    return math::toEuler(glm::inverse(set) * car->rol->localRotation()).y;
  }

  CarCont* car = nullptr;
  game::CarMissionZones* zones = nullptr;
  std::array<WheelCollider*, 4> wheels{};
  std::array<GameObject*, 4> models{};
};

// The direction is taken at the moment the gas is pressed: dr flips DR and the picture at once,
// while GasInput keeps its sign until the pedal is released and pressed again.
TEST_F(CarContTest, TheToggleWaitsForTheNextPressOfTheGas) {
  call("GasPressed");
  steps(1);
  EXPECT_FLOAT_EQ(wheel(FrontLeft).motorTorque, kMotor);
  call("dr");
  EXPECT_FALSE(car->DR);
  EXPECT_EQ(car->DRRR->image->sprite, "reverse");
  steps(1);
  EXPECT_EQ(car->GasInput, 1);
  EXPECT_FLOAT_EQ(wheel(FrontLeft).motorTorque, kMotor) << "still forward while held";
  call("GasReleased");
  call("GasPressed");
  steps(1);
  EXPECT_EQ(car->GasInput, -1);
  EXPECT_FLOAT_EQ(car->verticalInput, -1.0f);
  call("dr");
  EXPECT_TRUE(car->DR);
  EXPECT_EQ(car->DRRR->image->sprite, "forward");
}

TEST_F(CarContTest, ReverseDrivesTheFrontWheelsWithTheSameTorqueBackwards) {
  call("GasPressed");
  steps(1);
  // Kept from the forward run, so reverse is compared with what the wheel really got as well as
  // with the setting.
  const float forward = wheel(FrontRight).motorTorque;
  call("GasReleased");
  call("dr");
  call("GasPressed");
  steps(1);
  EXPECT_FLOAT_EQ(forward, kMotor);
  EXPECT_FLOAT_EQ(wheel(FrontRight).motorTorque, -forward);
  EXPECT_FLOAT_EQ(wheel(FrontLeft).motorTorque, -forward);
  EXPECT_FLOAT_EQ(wheel(RearRight).motorTorque, 0.0f);
  EXPECT_FLOAT_EQ(wheel(RearLeft).motorTorque, 0.0f);
  steps(50);
  // The car started at z 40, so it has to be behind 39.9; the margin keeps a mere settling on the
  // springs from counting as rolling.
  EXPECT_LT(car->gameObject().position().z, kCarContAt.z - 0.1f) << "the car has rolled backwards";
}

// The operations are called before the brake goes on; the torque is what the front left wheel
// should still carry while the brake is held.
struct GasCase {
  const char* what;
  std::vector<const char*> gasOperations;
  float motorTorque;
};

// Braking does not cut the motor: with the gas held the wheel carries a torque of 400 and a brake
// of 1500 together.
TEST_F(CarContTest, TheHeldBrakeIsFiveTimesTheBrakeForceWhateverTheGasDoes) {
  const GasCase cases[] = {
      {"gas released", {}, 0.0f},
      {"gas held", {"GasPressed"}, kMotor},
      {"gas held in reverse", {"dr", "GasPressed"}, -kMotor},
  };
  for (const GasCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* operation : c.gasOperations) {
      call(operation);
    }
    call("BreakPressed");
    // More than one step, so a brake torque that added up from step to step would show.
    steps(3);
    for (const WheelCollider* w : wheels) {
      EXPECT_FLOAT_EQ(w->brakeTorque, 5.0f * kBrake);
    }
    EXPECT_FLOAT_EQ(wheel(FrontLeft).motorTorque, c.motorTorque);
    // The field keeps the plain 300; the factor of five appears in what the wheels are given,
    // 1500.
    EXPECT_FLOAT_EQ(car->curretbreakForce, kBrake);
    call("BreakReleased");
    steps(1);
    for (const WheelCollider* w : wheels) {
      EXPECT_FLOAT_EQ(w->brakeTorque, 0.0f);
    }
    EXPECT_FLOAT_EQ(car->curretbreakForce, 0.0f);
    call("GasReleased");
    // dr is a toggle, so it is called just when the case left the car in reverse. The next case
    // then starts in forward with the gas released.
    if (!car->DR) {
      call("dr");
    }
  }
}

// The two follow different rules: the road wheels take the input times the full lock and return to
// 0 with it, while the steering wheel in the cabin adds a degree a step and holds its turn when
// the input ends.
TEST_F(CarContTest, TheSteeringWheelTurnsADegreeAStepAndStaysWhereItIsLeft) {
  steer(1.0f);
  steps(50);
  EXPECT_NEAR(steeringTurn(), 50.0f, 0.01f);
  EXPECT_FLOAT_EQ(wheel(FrontLeft).steerAngle, kLock);
  EXPECT_FLOAT_EQ(wheel(FrontRight).steerAngle, kLock);
  EXPECT_FLOAT_EQ(wheel(RearLeft).steerAngle, 0.0f);
  steer(0.0f);
  steps(30);
  EXPECT_NEAR(steeringTurn(), 50.0f, 0.01f);
  EXPECT_FLOAT_EQ(wheel(FrontLeft).steerAngle, 0.0f);
  // A light touch turns it just as fast; the wheels follow the input's size.
  steer(-0.25f);
  // The input's sign gives the direction and its size does not matter here: ten steps take the
  // turn from 50 back to 40, whereas the road wheels go to a quarter of 30, which is -7.5.
  steps(10);
  EXPECT_NEAR(steeringTurn(), 40.0f, 0.01f);
  EXPECT_FLOAT_EQ(car->curretSteerAngle, -0.25f * kLock);
  EXPECT_FLOAT_EQ(wheel(FrontRight).steerAngle, -0.25f * kLock);
}

// The models are the car's children and take the poses the wheels had before the step, so
// they are compared in the car's frame of that moment.
TEST_F(CarContTest, WheelModelsTakeThePhysicsWheelsPoses) {
  // In the very first step, before the world has placed the wheels, they stay with the car.
  for (const GameObject* model : models) {
    // A hub lies about 1.66 m from the car's middle, so 2.5 m leaves room for a model at its wheel
    // but none for one at the world's origin.
    EXPECT_LT(glm::distance(model->position(), kCarContAt), 2.5f) << model->name();
  }
  // Driving and steering together give the wheels both a roll and a turn, so a model that copies
  // one and drops the other is found out.
  call("GasPressed");
  steer(1.0f);
  steps(40);
  const GameObject& body = car->gameObject();
  for (size_t i = 0; i < wheels.size(); ++i) {
    SCOPED_TRACE(i);
    const math::Pose pose = wheels[i]->worldPose();
    const Quat carTurn = body.rotation();
    const Vec3 offset = glm::inverse(carTurn) * (pose.position - body.position());
    steps(1);
    EXPECT_NEAR(glm::distance(models[i]->localPosition(), offset), 0.0f, 1e-4f);
    EXPECT_LT(math::angleBetween(models[i]->localRotation(), glm::inverse(carTurn) * pose.rotation),
              0.05f);
  }
}

// The car stands still in both start zones and a third volume, which is then taken away.
TEST_F(CarContTest, LeavingAnyVolumeHidesBothButtonsUntilAZoneIsStayedInAgain) {
  GameObject* untagged = nullptr;
  play([&](Scene& s) {
    buildCar(s);
    buildControls(s);
    // Held still, the car neither falls nor rolls out of the volumes, so the one change of overlap
    // is the volume moved away below.
    car->gameObject().get<physics::RigidBody>()->setKinematic(true);
    for (const char* tag : {"Race1", "StartPar", "Untagged"}) {
      GameObject& zone = s.create(tag);
      zone.setTag(tag);
      zone.setPosition(car->gameObject().position());
      auto& box = zone.add<physics::BoxCollider>();
      box.size = Vec3(8.0f);
      box.isTrigger = true;
      // Set on each pass, so after the loop it points at the last volume, the untagged one.
      untagged = &zone;
    }
  });
  const auto shown = [this] {
    return std::vector<bool>{car->StartRace1->gameObject().activeSelf(),
                             car->StartPark->gameObject().activeSelf()};
  };
  // In the step of entering, the Race1 zone shows nothing yet: its button comes with the stay, one
  // step later.
  steps(1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true})) << "the parkour zone shows on entering";
  steps(1);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
  untagged->setPosition({100.0f, 0.0f, 0.0f});
  steps(1);
  // The leave hides both buttons whatever the tag of the volume left, although the car still
  // stands in both start zones; the stay of the following step brings them back.
  EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
  steps(1);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
}

// What is expected after the enter and then after the stay, with both buttons hidden before the
// enter.
struct TagCase {
  const char* tag;
  bool enterShowsRace, enterShowsPark, stayShowsRace, stayShowsPark;
};

TEST_F(CarContTest, TheZonesTagDecidesWhichButtonShows) {
  const TagCase cases[] = {
      {"Race1", false, false, true, false},        {"StartPar", false, true, false, true},
      {"TargetRace7", false, false, false, false}, {"TargetRace8", false, false, false, false},
      {"LosePar", false, false, false, false},     {"FinishPar", false, false, false, false},
      {"Untagged", false, false, false, false},
  };
  // No step runs in this test, so the direct calls below are the only thing that can move the
  // buttons.
  GameObject& zone = scene().create("Zone");
  zone.setPosition({100.0f, 50.0f, 0.0f});
  Collider& volume = zone.add<physics::BoxCollider>();
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.tag);
    // One volume is given a new tag for each case, so the handlers have to read the tag at each
    // call rather than remember it.
    zone.setTag(c.tag);
    zones->onTriggerEnter(volume);
    EXPECT_EQ(car->StartRace1->gameObject().activeSelf(), c.enterShowsRace);
    EXPECT_EQ(car->StartPark->gameObject().activeSelf(), c.enterShowsPark);
    zones->onTriggerStay(volume);
    EXPECT_EQ(car->StartRace1->gameObject().activeSelf(), c.stayShowsRace);
    EXPECT_EQ(car->StartPark->gameObject().activeSelf(), c.stayShowsPark);
    // Also puts the buttons back to hidden for the next case.
    zones->onTriggerLeave(volume);
    EXPECT_FALSE(car->StartRace1->gameObject().activeSelf());
    EXPECT_FALSE(car->StartPark->gameObject().activeSelf());
  }
}

// Zone rows put on an object without a car to report for let every volume pass.
TEST_F(CarContTest, ZoneRowsWithoutACarChangeNothing) {
  GameObject& lone = scene().create("Lone");
  auto& rows = lone.add<game::CarMissionZones>();
  // Gives the lone rows a frame to start in before they are called.
  frames(1, kFixedStep);
  GameObject& zone = scene().create("Zone");
  zone.setPosition({100.0f, 50.0f, 0.0f});
  Collider& volume = zone.add<physics::BoxCollider>();
  for (const char* tag : {"Race1", "StartPar", "TargetRace7", "TargetRace8"}) {
    zone.setTag(tag);
    rows.onTriggerEnter(volume);
    rows.onTriggerStay(volume);
  }
  // A car with zone rows of its own is in the scene, yet the lone rows do not take it up, and that
  // car's buttons and race index stay as they were.
  EXPECT_FALSE(rows.car);
  EXPECT_FALSE(car->StartRace1->gameObject().activeSelf());
  EXPECT_FALSE(car->StartPark->gameObject().activeSelf());
  EXPECT_EQ(car->RaceIndex, 0);
}

struct StoredCarCase {
  std::optional<int> stored;
  int shown;  // -1: the groups stay as the scene set them
};

TEST_F(CarContTest, StartShowsOnlyThePedalsOfTheStoredCar) {
  // An absent choice counts as car 0. The numbers -1 and 8 lie just outside the eight groups, and
  // there nothing is switched at all, rather than everything hidden.
  const StoredCarCase cases[] = {{std::nullopt, 0}, {3, 3}, {7, 7}, {-1, -1}, {8, -1}, {1000, -1}};
  for (const StoredCarCase& c : cases) {
    SCOPED_TRACE(c.stored.value_or(-99));
    // Needed for the absent case, since build() without a number leaves an older one in the store.
    store.eraseAll();
    build(c.stored);
    std::vector<bool> expected;
    for (int i = 0; i < 8; ++i) {
      // For a stored 3 just the fourth entry is true; for 8 the pattern is the scene's own, true
      // and false in turn.
      expected.push_back(c.shown < 0 ? i % 2 == 0 : i == c.shown);
    }
    EXPECT_EQ(groupsShown(), expected);
  }
}

TEST_F(CarContTest, ADisabledCarDoesNoPhysicsStepWorkButStillShowsItsButtons) {
  // Disabling stops the work done in the physics step. Calls from buttons and from the zone rows
  // do not depend on it.
  car->setEnabled(false);
  call("GasPressed");
  call("BreakPressed");
  steer(1.0f);
  steps(10);
  EXPECT_EQ(car->GasInput, 1) << "the pedals keep their state";
  EXPECT_FLOAT_EQ(car->horizontalInput, 0.0f);
  EXPECT_FLOAT_EQ(car->curretbreakForce, 0.0f);
  EXPECT_NEAR(steeringTurn(), 0.0f, 1e-4f);
  for (const WheelCollider* w : wheels) {
    EXPECT_FLOAT_EQ(w->motorTorque, 0.0f);
    EXPECT_FLOAT_EQ(w->brakeTorque, 0.0f);
    EXPECT_FLOAT_EQ(w->steerAngle, 0.0f);
  }
  GameObject& zone = scene().create("Zone");
  zone.setPosition({100.0f, 50.0f, 0.0f});
  zone.setTag("Race1");
  zones->onTriggerStay(zone.add<physics::BoxCollider>());
  EXPECT_TRUE(car->StartRace1->gameObject().activeSelf());
  // The pedals pressed while it was off take hold in the first step after it is enabled, with no
  // new press.
  car->setEnabled(true);
  steps(1);
  EXPECT_FLOAT_EQ(wheel(FrontLeft).motorTorque, kMotor);
  EXPECT_FLOAT_EQ(wheel(RearLeft).brakeTorque, 5.0f * kBrake);
}

TEST_F(CarContTest, ScriptsReadEveryFieldAndWriteThePlainOnes) {
  const TypeInfo& type = *types.find("CarCont");
  EXPECT_EQ(std::get<std::string>(type.field("HORIZONTAL")->get(*car)), "Horizontal");
  EXPECT_FALSE(type.field("HORIZONTAL")->set) << "a constant";
  EXPECT_EQ(type.field("pedalsButtons")->size(*car), 8u);
  EXPECT_EQ(std::get<std::string>(type.field("ireliGeri")->at(*car, 1)), "reverse");
  EXPECT_EQ(std::get<Component*>(type.field("qabaqSol")->get(*car)), wheels[FrontLeft]);
  EXPECT_EQ(std::get<GameObject*>(type.field("arxaSagTransform")->get(*car)), models[RearRight]);
  EXPECT_EQ(type.field("motorForce")->set(*car, "950"), WriteResult::Ok);
  EXPECT_FLOAT_EQ(car->motorForce, 950.0f);
  EXPECT_EQ(type.field("DR")->set(*car, "false"), WriteResult::Ok);
  EXPECT_FALSE(car->DR);
  // Text that is no number is refused and the field keeps its value, so a bad write does not fall
  // back to some default.
  EXPECT_EQ(type.field("RaceIndex")->set(*car, "lots"), WriteResult::Malformed);
  EXPECT_EQ(car->RaceIndex, 0);
}

}  // namespace
}  // namespace bd::testing

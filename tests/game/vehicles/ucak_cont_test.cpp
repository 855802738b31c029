/*
 * Checks a plane controller that moves, steers, throttles, brakes and runs a lap timer once a
 * frame, along with a float-to-text helper and the propeller's spin. The flight tests set the
 * controller's flags and speed, advance it in frames of an eighth of a second and compare the pose
 * with values worked out by hand. The order inside a frame matters: the plane first moves at the
 * speed it already had, and then throttle, pitch and limits change that speed for the next frame.
 */
#include "game/vehicles/ucak_cont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "../../engine/math/rotation_expect.h"
#include "../game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/general_float_text.h"
#include "game/vehicles/ucak_pervane.h"

namespace bd::testing {
namespace {

using game::UcakCont;
using math::test::nearVector;
using math::test::sameRotation;

// A frame time that adds up without rounding.
constexpr float kPlaneStep = 0.125f;
constexpr float kTopSpeed = 40.0f;
constexpr float kLeastSpeed = 20.0f;
constexpr float kRollAndPitch = 48.0f;  // 6 degrees a step
constexpr float kTurn = 40.0f;          // 5 degrees a step

// fromEuler() takes pitch first, so the arguments are reordered here. Positive pitch lowers the
// nose, positive roll raises the right wing, and a heading of 90 points the nose along +x.
Quat headingPitchRoll(float heading, float pitch, float roll) {
  return math::fromEuler({pitch, heading, roll});
}

// A plane flying level and north, high over the ground, on the plane's own tuning.
class UcakContTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      // The plane gets no rigid body here, so its motion comes from the controller alone. Its
      // height of 50 keeps a level plane clear of the landing height of 13.
      GameObject& plane = s.create("Plane");
      plane.setTag("Ucak");
      plane.setPosition({0.0f, 50.0f, 0.0f});
      cont = &plane.add<UcakCont>();
      cont->speed = 30.0f;
      cont->maxSpeed = kTopSpeed;
      cont->minSpeed = kLeastSpeed;
      cont->rotSpeed1 = kRollAndPitch;
      cont->rotSpeed2 = kTurn;
      cont->LapTimer = 60.0f;
      cont->Timer = &s.create("Timer").add<ui::TextLabel>();
    });
  }
  GameObject& plane() const { return cont->gameObject(); }
  void step(int count = 1) { frames(count, kPlaneStep); }
  void run(const char* operation) {
    ASSERT_TRUE(types.find("UcakCont")->operation(operation)->call(*cont, std::nullopt))
        << operation;
  }

  UcakCont* cont = nullptr;
};

TEST_F(UcakContTest, MovesAlongItsNoseAtThePreviousFramesSpeed) {
  plane().setRotation(headingPitchRoll(90.0f, 0.0f, 0.0f));
  cont->gasForward = true;
  // The first step covers 30 * 0.125 = 3.75 although the throttle raises the speed to 31 in that
  // frame; the new speed counts from the second step, which ends at 7.625.
  step();
  EXPECT_TRUE(nearVector(plane().position(), {30.0f * kPlaneStep, 50.0f, 0.0f}));
  EXPECT_FLOAT_EQ(cont->speed, 31.0f);
  step();
  EXPECT_TRUE(nearVector(plane().position(), {(30.0f + 31.0f) * kPlaneStep, 50.0f, 0.0f}));
}

struct PlaneSpeedCase {
  const char* name;
  float speed;
  float pitch;  // degrees, positive lowers the nose
  bool gasForward;
  bool gasBack;
  float expected;
};

TEST_F(UcakContTest, ThrottleDiveAndClimbChangeTheSpeedWithinItsLimits) {
  // Pitch changes the speed by the sine of the angle times 50 a second: 0.5 * 0.125 * 50 = 3.125
  // here, and 6.25 for a step straight up or down.
  const float climb = 0.5f * kPlaneStep * 50.0f;  // at 30 degrees, one step
  // The limits act only outside a wide band: below 10 the speed jumps to 20 and above 80 it drops
  // to 40, while 10 and 80 themselves stay. Pitch is applied first, so 12 in a vertical climb
  // becomes 5.75 and snaps to 20, and 79 in a vertical dive becomes 85.25 and drops to 40.
  // Throttling down acts only above the top speed, so with both held below it the forward one
  // wins.
  const PlaneSpeedCase cases[] = {
      {"throttle up below the top", 30.0f, 0.0f, true, false, 31.0f},
      {"throttle up at the top", kTopSpeed, 0.0f, true, false, kTopSpeed},
      {"throttle down below the top", 35.0f, 0.0f, false, true, 35.0f},
      {"throttle down at the top", kTopSpeed, 0.0f, false, true, kTopSpeed},
      {"throttle down above the top", 60.0f, 0.0f, false, true, 59.0f},
      {"both throttles below the top", 30.0f, 0.0f, true, true, 31.0f},
      {"a climb loses speed", 30.0f, -30.0f, false, false, 30.0f - climb},
      {"a dive gains speed", 30.0f, 30.0f, false, false, 30.0f + climb},
      {"below half the least snaps up to the least", 9.9f, 0.0f, false, false, kLeastSpeed},
      {"half the least is kept", 10.0f, 0.0f, false, false, 10.0f},
      {"a climb below half the least snaps up", 12.0f, -90.0f, false, false, kLeastSpeed},
      {"a dive past twice the top drops to the top", 79.0f, 90.0f, false, false, kTopSpeed},
      {"twice the top is kept", 2.0f * kTopSpeed, 0.0f, false, false, 2.0f * kTopSpeed},
  };
  for (const PlaneSpeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    plane().setRotation(headingPitchRoll(0.0f, c.pitch, 0.0f));
    cont->speed = c.speed;
    cont->gasForward = c.gasForward;
    cont->gasBack = c.gasBack;
    step();
    EXPECT_NEAR(cont->speed, c.expected, 1e-4f);
  }
}

TEST_F(UcakContTest, ALeastSpeedOfNothingLetsTheSpeedFallToNothing) {
  // Half of a zero least speed is zero, and a speed of 0 is not below it, so the snap does not
  // fire and the plane hangs still.
  cont->minSpeed = 0.0f;
  cont->speed = 0.0f;
  step(3);
  EXPECT_FLOAT_EQ(cont->speed, 0.0f);
  EXPECT_TRUE(nearVector(plane().position(), {0.0f, 50.0f, 0.0f}));
}

struct TurnCase {
  const char* name;
  bool UcakCont::*first;
  bool UcakCont::*second;  // or null
  Quat start;
  Quat expected;  // after one step
};

TEST_F(UcakContTest, HeldButtonsTurnThePlaneAboutItsOwnAxes) {
  const Quat level = headingPitchRoll(0.0f, 0.0f, 0.0f);
  // On its side, the plane's own up axis is horizontal, so a turn about it swings the nose up
  // rather than round. Multiplying the turn on the right applies it in the plane's own frame.
  const Quat onItsSide = headingPitchRoll(0.0f, 0.0f, 90.0f);  // right wing up
  const TurnCase cases[] = {
      {"turn right", &UcakCont::TurnRight, nullptr, level, headingPitchRoll(5.0f, 0.0f, 0.0f)},
      {"turn left", &UcakCont::TurnLeft, nullptr, level, headingPitchRoll(-5.0f, 0.0f, 0.0f)},
      {"nose down", &UcakCont::rotateUp, nullptr, level, headingPitchRoll(0.0f, 6.0f, 0.0f)},
      {"nose up", &UcakCont::rotateDown, nullptr, level, headingPitchRoll(0.0f, -6.0f, 0.0f)},
      {"bank left", &UcakCont::rotateLeft, nullptr, level, headingPitchRoll(0.0f, 0.0f, 6.0f)},
      {"bank right", &UcakCont::rotateRight, nullptr, level, headingPitchRoll(0.0f, 0.0f, -6.0f)},
      {"turning right on its side raises the nose", &UcakCont::TurnRight, nullptr, onItsSide,
       onItsSide * math::angleAxis(5.0f, math::kUp)},
      {"left and right cancel", &UcakCont::TurnLeft, &UcakCont::TurnRight, level, level},
      {"both banks cancel", &UcakCont::rotateLeft, &UcakCont::rotateRight, level, level},
      {"both pitches cancel", &UcakCont::rotateUp, &UcakCont::rotateDown, level, level},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    plane().setRotation(c.start);
    cont->*c.first = true;
    if (c.second != nullptr) {
      cont->*c.second = true;
    }
    step();
    EXPECT_TRUE(sameRotation(plane().rotation(), c.expected));
    // The cases share one plane, so a flag left on would turn it in the next case as well.
    cont->*c.first = false;
    if (c.second != nullptr) {
      cont->*c.second = false;
    }
  }
  // Checks the expected value itself: a nose raised by 5 degrees has a vertical part of sin 5 =
  // 0.087.
  EXPECT_GT(math::forward(onItsSide * math::angleAxis(5.0f, math::kUp)).y, 0.08f);
}

struct ButtonCase {
  const char* pressed;
  const char* released;
  bool UcakCont::*flag;
};

TEST_F(UcakContTest, EachButtonPairSetsAndClearsItsOwnFlagOnly) {
  const ButtonCase cases[] = {
      {"PlaneGasForwardPressed", "PlaneGasForwardReleased", &UcakCont::gasForward},
      {"PlaneGasBackPressed", "PlaneGasBackReleased", &UcakCont::gasBack},
      {"PlaneLeftPressed", "PlaneLeftReleased", &UcakCont::TurnLeft},
      {"PlaneRightPressed", "PlaneRightReleased", &UcakCont::TurnRight},
      {"rotateLeftPressed", "rotateLeftReleased", &UcakCont::rotateLeft},
      {"rotateRightPressed", "rotateRightReleased", &UcakCont::rotateRight},
      {"rotateUpPressed", "rotateUpReleased", &UcakCont::rotateUp},
      {"rotateDownPressed", "rotateDownReleased", &UcakCont::rotateDown},
  };
  // Counts over all eight flags, so an operation that also sets a second flag shows up in the
  // total.
  auto heldCount = [&] {
    int held = 0;
    for (const ButtonCase& c : cases) {
      held += (cont->*c.flag) ? 1 : 0;
    }
    return held;
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.pressed);
    run(c.pressed);
    EXPECT_TRUE(cont->*c.flag);
    EXPECT_EQ(heldCount(), 1);
    run(c.released);
    EXPECT_FALSE(cont->*c.flag);
    EXPECT_EQ(heldCount(), 0);
  }
}

TEST_F(UcakContTest, BrakingHighUpSlidesBackAndNeverLands) {
  plane().setRotation(headingPitchRoll(90.0f, 0.0f, 0.0f));
  cont->isBreak = true;
  cont->gasForward = true;  // the flight step, throttle and all, waits while braking
  cont->TurnRight = true;
  // Forty steps back at 3.75 each make 150 units along -x. The slide is level, so the height never
  // drops to the landing limit; the wider tolerance takes up the rounding that adds up on the way.
  step(40);
  EXPECT_TRUE(nearVector(plane().position(), {-40.0f * 30.0f * kPlaneStep, 50.0f, 0.0f}, 1e-2f));
  EXPECT_FLOAT_EQ(cont->speed, 30.0f);
  EXPECT_TRUE(sameRotation(plane().rotation(), headingPitchRoll(90.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(cont->isBreak);
}

struct LandingCase {
  const char* name;
  float height;
  float pitch;
  bool lands;
};

TEST_F(UcakContTest, BrakingLandsAtHeightEightOnceAtOrBelowThirteen) {
  // The height is tested after the slide. With the nose up 30 degrees, sliding back 3.75 also
  // sinks 1.875, so 14 becomes 12.125 and lands; with the nose down, 12 rises to 13.875 and does
  // not.
  const LandingCase cases[] = {
      {"at 13 exactly, level", 13.0f, 0.0f, true},
      {"just above 13, level", 13.01f, 0.0f, false},
      {"nose up, sliding back below 13", 14.0f, -30.0f, true},
      {"nose down, sliding back up past 13", 12.0f, 30.0f, false},
  };
  for (const LandingCase& c : cases) {
    SCOPED_TRACE(c.name);
    plane().setPosition({5.0f, c.height, 7.0f});
    plane().setRotation(headingPitchRoll(135.0f, c.pitch, 20.0f));
    cont->speed = 30.0f;
    // Worked out before the step, because landing levels the plane. Of the slid pose, a landing
    // keeps x, z and the heading.
    const Vec3 slid = plane().position() - plane().forward() * (30.0f * kPlaneStep);
    cont->Land();
    step();
    if (c.lands) {
      EXPECT_TRUE(nearVector(plane().position(), {slid.x, 8.0f, slid.z}, 1e-3f));
      EXPECT_FLOAT_EQ(cont->speed, 0.0f);
      EXPECT_TRUE(sameRotation(plane().rotation(), headingPitchRoll(135.0f, 0.0f, 0.0f), 1e-3f));
    } else {
      EXPECT_TRUE(nearVector(plane().position(), slid, 1e-3f));
      EXPECT_FLOAT_EQ(cont->speed, 30.0f);
    }
  }
}

TEST_F(UcakContTest, ALandedPlaneStaysDownUntilTheBrakeIsClearedThenFliesAtTheLeastSpeed) {
  plane().setPosition({0.0f, 10.0f, 0.0f});
  cont->Land();
  step();
  ASSERT_FLOAT_EQ(cont->speed, 0.0f);
  const Vec3 landed = plane().position();
  EXPECT_TRUE(nearVector(landed, {0.0f, 8.0f, -30.0f * kPlaneStep}));
  cont->gasForward = true;
  // With the brake on, the held throttle has no effect; it acts in the first frame after
  // TakeOff().
  step(5);
  EXPECT_TRUE(nearVector(plane().position(), landed));
  EXPECT_FLOAT_EQ(cont->speed, 0.0f);
  cont->TakeOff();
  step();
  EXPECT_FALSE(cont->isBreak);
  EXPECT_FLOAT_EQ(cont->speed, kLeastSpeed);  // 0 + 1 from the throttle, then the snap
}

struct KeyCase {
  const char* name;
  bool braking;       // before the frame
  const char* keys;   // going down in the frame
  bool brakes;        // the brake mode after it
  float movedAlongZ;  // over the frame, at 30 metres a second
};

TEST_F(UcakContTest, KeyBBrakesInItsOwnFrameAndKeyCLetsTheFlightGoOn) {
  const float move = 30.0f * kPlaneStep;
  // The rows pin the order within a frame: the flight step if the brake was off, then key B, then
  // key C, then the brake's slide if it is now on. So B in flight goes 3.75 forward and 3.75 back,
  // C while braking skips both moves, and with both keys C has the last word.
  const KeyCase cases[] = {
      {"B while flying: the flight's step, then the brake's back", false, "b", true, 0.0f},
      {"C while braking", true, "c", false, 0.0f},
      {"B and C together while flying", false, "bc", false, move},
      {"B while braking", true, "b", true, -move},
      {"no key while braking", true, "", true, -move},
      {"C while flying", false, "c", false, move},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    plane().setPosition({0.0f, 50.0f, 0.0f});
    plane().setRotation(headingPitchRoll(0.0f, 0.0f, 0.0f));
    cont->speed = 30.0f;
    cont->isBreak = c.braking;
    for (const char* key = c.keys; *key != '\0'; ++key) {
      engine->input().queueKey(std::string(1, *key));
    }
    step();
    EXPECT_EQ(cont->isBreak, c.brakes);
    EXPECT_NEAR(plane().position().z, c.movedAlongZ, 1e-4f);
  }
}

TEST_F(UcakContTest, TheLapTimerRunsOnPastZeroAlsoWhileBraking) {
  cont->LapTimer = 0.25f;
  step();
  EXPECT_EQ(cont->Timer->text, "0.125");
  cont->isBreak = true;
  // Two braked steps take another 0.25 off the remaining 0.125, and the result is not held at
  // zero.
  step(2);
  EXPECT_FLOAT_EQ(cont->LapTimer, -0.125f);
  EXPECT_EQ(cont->Timer->text, "-0.125");
}

TEST_F(UcakContTest, SwitchedOffThePlaneStandsAndItsTimerWaits) {
  cont->gasForward = true;
  cont->TurnLeft = true;
  cont->setEnabled(false);
  step(4);
  EXPECT_TRUE(nearVector(plane().position(), {0.0f, 50.0f, 0.0f}));
  EXPECT_FLOAT_EQ(cont->LapTimer, 60.0f);
  EXPECT_TRUE(cont->gasForward);  // held buttons keep their flags for the next flight
  cont->setEnabled(true);
  step();
  // Only the sign is checked, because the left turn is still held and bends the path.
  EXPECT_GT(plane().position().z, 0.0f);
}

// Its body is kinematic, so the plane meets solid things without being stopped by them.
TEST_F(UcakContTest, NothingItTouchesStopsThePlane) {
  plane().add<physics::RigidBody>().setKinematic(true);
  plane().add<physics::BoxCollider>().size = {2.0f, 2.0f, 10.0f};
  GameObject& wall = scene().create("Wall");
  wall.setPosition({0.0f, 50.0f, 20.0f});
  wall.add<physics::BoxCollider>().size = {30.0f, 30.0f, 2.0f};
  cont->speed = kTopSpeed;
  cont->gasForward = true;
  // Twelve steps of 5 units end at 60, well past the wall, which fills z from 19 to 21. The speed
  // is already at its top, so the held throttle adds nothing to the distance.
  step(12);
  EXPECT_NEAR(plane().position().z, 12.0f * kTopSpeed * kPlaneStep, 1e-3f);
  EXPECT_TRUE(plane().alive());
}

struct TextCase {
  float value;
  const char* text;
};

TEST(GeneralFloatTextTest, SevenSignificantDigitsAndAPointWhateverTheLocale) {
  // Eight digits before the point exceed the seven kept, so 12345678 takes the exponent form,
  // while 1234567.8 just rounds to 1234568. Trailing zeros are dropped and negative zero loses its
  // sign.
  const TextCase cases[] = {
      {90.0f, "90"},
      {119.98333f, "119.9833"},
      {0.5f, "0.5"},
      {-0.025f, "-0.025"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {1234567.8f, "1234568"},
      {12345678.0f, "1.234568e+07"},
      {0.0000123f, "1.23e-05"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(game::generalFloatText(c.value), c.text) << c.value;
  }
}

// The propeller turns a fixed step a frame, whatever the frame's length, only while the plane's
// controller is switched on.
TEST_F(UcakContTest, ThePropellerSpinsOnlyWhileThePlaneFlies) {
  GameObject& blade = scene().create("Propeller", &plane());
  auto& propeller = blade.add<game::UcakPervane>();
  propeller.hiz = 3.0f;
  propeller.UcakCont = cont;
  // The second frame is a quarter as long as the first, yet each turns the blade 15 degrees, five
  // times hiz. Comparing the local rotation keeps the plane's own movement out of it.
  frames(1, kPlaneStep);
  frames(1, kPlaneStep * 0.25f);
  EXPECT_TRUE(sameRotation(blade.localRotation(), math::angleAxis(30.0f, math::kForward)));
  cont->setEnabled(false);
  step(3);
  EXPECT_TRUE(sameRotation(blade.localRotation(), math::angleAxis(30.0f, math::kForward)));
  // Without a controller the blade must stand still too, rather than fail on the null reference.
  propeller.UcakCont = nullptr;
  step(3);
  EXPECT_TRUE(sameRotation(blade.localRotation(), math::angleAxis(30.0f, math::kForward)));
}

}  // namespace
}  // namespace bd::testing

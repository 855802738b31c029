/*
 * Runs small behaviours frame by frame: a timer that hides its object, a named operation that does
 * the same, spinners, and a slow orbit about a pivot. Each test builds a one-object scene,
 * advances it with a chosen frame length and checks the object's active state or pose. A time
 * scale of 0 stands for a paused game and must freeze both the timer and the orbit.
 */
#include "../game_fixture.h"
#include "engine/core/type_builder.h"
#include "game/hud/disable_object.h"
#include "game/hud/disabler_ui.h"
#include "game/hud/morning.h"
#include "game/hud/rotate_object.h"
#include "game/hud/rotate_object_z.h"

namespace bd::testing {
namespace {

using game::DisablerUI;
using game::Morning;
using game::RotateObjectZ;

constexpr float kEighth = 0.125f;  // adds up without rounding

void expectNear(Vec3 actual, Vec3 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class DisablerUITest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      panel = &s.create("Panel");
      hider = &panel->add<DisablerUI>();
      // Four steps of 0.125 s use this up exactly: 0.125 is left after the third and 0 after the
      // fourth.
      hider->timer = 0.5f;
    });
  }
  GameObject* panel = nullptr;
  DisablerUI* hider = nullptr;
};

TEST_F(DisablerUITest, HidesWhenTheTimerRunsOut) {
  frames(3, kEighth);
  EXPECT_TRUE(panel->activeSelf());
  frames(1, kEighth);  // exactly 0 left
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DisablerUITest, HidesAgainOnTheFirstFrameAfterAReshowUnlessGivenANewTime) {
  frames(4, kEighth);
  panel->setActive(true);
  frames(1, kEighth);
  // The timer stays spent after the first hide, so a single frame hides the panel again.
  EXPECT_FALSE(panel->activeSelf());

  panel->setActive(true);
  hider->timer = 1.0f;
  frames(7, kEighth);
  EXPECT_TRUE(panel->activeSelf());
  frames(1, kEighth);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DisablerUITest, StandsStillWhileTheGameIsPaused) {
  engine->clock().timeScale = 0.0f;
  frames(100, kEighth);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(hider->timer, 0.5f);
}

class DisableObjectTest : public GameFixture {};

TEST_F(DisableObjectTest, ButofHidesItsOwnObject) {
  GameObject* panel = nullptr;
  play([&](Scene& s) {
    panel = &s.create("Panel");
    panel->add<game::DisableObject>();
  });
  frames(1);
  Component& button = *panel->get<game::DisableObject>();
  // Looked up by its registered name and called without an argument, so the caller needs only the
  // type registry and a plain Component.
  ASSERT_TRUE(types.of(button)->operation("butof")->call(button, std::nullopt));
  EXPECT_FALSE(panel->activeSelf());
}

class SpinnerTest : public GameFixture {
 protected:
  // Starts a new engine and scene on each call, so a reference returned by an earlier call must
  // not be used afterwards.
  template <class Spinner>
  GameObject& build(float hiz, Quat start) {
    GameObject* made = nullptr;
    play([&](Scene& s) {
      made = &s.create("Spinner");
      made->setRotation(start);
      made->add<Spinner>().hiz = hiz;
    });
    return *made;
  }
};

TEST_F(SpinnerTest, RotateObjectZTurnsAboutItsOwnZByAFixedStepPerFrame) {
  // Turned to face right first, so a turn about the world's z would move its forward.
  GameObject& spun = build<RotateObjectZ>(30.0f, math::angleAxis(90.0f, math::kUp));
  // Three frames of 30 degrees make the quarter turn; the frame length plays no part in it.
  frames(3, 1.0f / 30.0f);
  expectNear(spun.forward(), {1.0f, 0.0f, 0.0f}, 1e-4f, "forward stays on the spin axis");
  // 90 degrees about its own z takes its up to its left, which faces the world's forward.
  expectNear(math::up(spun.rotation()), {0.0f, 0.0f, 1.0f}, 1e-4f, "up");
}

TEST_F(SpinnerTest, SpinnersTurnFasterAtAHigherFrameRate) {
  struct Case {
    bool aboutZ;
    float hiz;
    float degreesPerFrame;
  };
  // RotateObject turns by five times its hiz, 0.4 giving 2 degrees a frame, while RotateObjectZ
  // turns by hiz itself.
  for (const Case c : {Case{true, 2.0f, 2.0f}, Case{false, 0.4f, 2.0f}}) {
    float turned[2] = {};
    const float rates[2] = {30.0f, 60.0f};
    for (int i = 0; i < 2; ++i) {
      GameObject& spun = c.aboutZ ? build<RotateObjectZ>(c.hiz, Quat{1, 0, 0, 0})
                                  : build<game::RotateObject>(c.hiz, Quat{1, 0, 0, 0});
      // The same second holds 30 or 60 steps, so the totals are 60 and 120 degrees. Both stay
      // under 180, beyond which the angle between two rotations would shrink again.
      frames(static_cast<int>(rates[i]), 1.0f / rates[i]);  // one second
      turned[i] = math::angleBetween(Quat{1, 0, 0, 0}, spun.rotation());
    }
    EXPECT_NEAR(turned[0], 30.0f * c.degreesPerFrame, 1e-2f) << (c.aboutZ ? "z" : "y");
    EXPECT_NEAR(turned[1], 60.0f * c.degreesPerFrame, 1e-2f) << (c.aboutZ ? "z" : "y");
  }
}

class MorningTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      sun = &s.create("Sun");
      sun->setPosition({250.0f, 0.0f, 260.0f});
      sun->add<Morning>();
    });
  }
  GameObject* sun = nullptr;
};

TEST_F(MorningTest, AQuarterTurnIn225SecondsMovesAndTurnsTheObjectAboutThePivot) {
  // 450 frames of 0.5 s are 225 s, a quarter of the 900 s that a full turn takes.
  frames(450, 0.5f);
  // About +x a turn takes forward towards down: the point ten ahead of the pivot goes below it.
  expectNear(sun->position(), {250.0f, -10.0f, 250.0f}, 1e-2f, "position");
  expectNear(sun->forward(), {0.0f, -1.0f, 0.0f}, 1e-3f, "forward");
}

TEST_F(MorningTest, AFullTurnTakes900SecondsAtAnyFrameRate) {
  for (float dt : {0.5f, 0.1f}) {
    // Builds the scene afresh so that each frame length starts from the first pose.
    SetUp();
    // Adding 0.5 before the cast rounds to the nearest count; a quotient just under a whole number
    // would otherwise lose a frame.
    frames(static_cast<int>(900.0f / dt + 0.5f), dt);
    expectNear(sun->position(), {250.0f, 0.0f, 260.0f}, 2e-2f, "back where it began");
    EXPECT_LT(math::angleBetween(Quat{1, 0, 0, 0}, sun->rotation()), 0.1f) << dt;
  }
}

TEST_F(MorningTest, StandsStillWhileTheGameIsPaused) {
  engine->clock().timeScale = 0.0f;
  frames(100, 0.5f);
  // A tolerance of 0 makes even the smallest drift fail.
  expectNear(sun->position(), {250.0f, 0.0f, 260.0f}, 0.0f, "paused");
}

}  // namespace
}  // namespace bd::testing

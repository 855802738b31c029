/*
 * Runs a figure with five limb pivots frame by frame and checks how ProceduralPose turns
 * controller parameters into limb rotations and body height. Tests write parameters on the
 * controller, advance frames, then read the pivots' local transforms. Directions are compared
 * through the z of a limb's pointing vector, while rest is judged by the angle from the unrotated
 * pose. Motion eases in and out, so tests let frames pass before they expect a settled pose.
 */
#include "engine/anim/procedural_pose.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../core/engine_fixture.h"
#include "engine/anim/animation_controller.h"

namespace bd::anim {
namespace {

using core_test::EngineTest;
using core_test::kFrame;

// Which way a limb that hangs down from its pivot points, in its figure's axes.
Vec3 pointing(const GameObject& pivot) {
  // The result has unit length, so its z is the sine of a forward swing: 0 hanging down, 0.5 at 30
  // degrees, 1 straight ahead.
  return -math::up(pivot.localRotation());
}

float swingDegrees(const GameObject& pivot) {
  // Measured from the identity rotation and without a sign, so a forward and a backward swing of
  // equal size read the same.
  return math::angleBetween(Quat{1, 0, 0, 0}, pivot.localRotation());
}

class ProceduralPoseTest : public EngineTest {
 protected:
  void SetUp() override {
    startWith([this](Scene& s) {
      // The figure comes first because limb() parents each pivot to it. The scene owns these
      // objects; the fixture keeps plain pointers to them.
      figure = &s.create("Figure");
      controller = &figure->add<AnimationController>();
      pose = &figure->add<ProceduralPose>();
      pose->leftLeg = leftLeg = &limb(s, "LeftLegPivot", {-0.12f, 0.9f, 0.0f});
      pose->rightLeg = rightLeg = &limb(s, "RightLegPivot", {0.12f, 0.9f, 0.0f});
      pose->leftArm = leftArm = &limb(s, "LeftArmPivot", {-0.4f, 1.55f, 0.0f});
      pose->rightArm = rightArm = &limb(s, "RightArmPivot", {0.4f, 1.55f, 0.0f});
      pose->body = body = &limb(s, "Body", {0.0f, 1.25f, 0.0f});
      pose->idleParameter = "idle";
      pose->forwardParameter = "ver";
      pose->sideParameter = "hor";
      pose->aimParameter = "Pistol";
      pose->attackTrigger = "Attack";
    });
  }
  GameObject& limb(Scene& s, const char* name, Vec3 at) {
    GameObject& made = s.create(name, figure);
    made.setLocalPosition(at);
    return made;
  }
  // The largest swing each leg and arm reaches over the frames, signed by which way it points.
  struct Reach {
    // Both are taken from the left leg as pointing z values, not degrees, and stay 0 if it never
    // leaves the middle.
    float legForward = 0, legBack = 0;
    // These hold until a frame disproves them. Limbs that never move leave both true, so a caller
    // must also check that the legs swung.
    bool legsOpposed = true, armsOpposeLegs = true;
  };
  Reach walkFor(int frameCount) {
    Reach r;
    for (int i = 0; i < frameCount; ++i) {
      frames(1);
      const float left = pointing(*leftLeg).z;
      const float right = pointing(*rightLeg).z;
      r.legForward = std::max(r.legForward, left);
      r.legBack = std::min(r.legBack, left);
      // A positive product means both legs are on the same side. The margin forgives rounding near
      // the crossing: 0.0005 times 0.0005 passes, 0.1 times 0.1 does not.
      if (left * right > 1e-6f) {
        r.legsOpposed = false;
      }
      if (left * pointing(*leftArm).z > 1e-6f || right * pointing(*rightArm).z > 1e-6f) {
        r.armsOpposeLegs = false;
      }
    }
    return r;
  }
  // Looks at rotation only, so a body that merely rises and falls still counts as at rest.
  bool allAtRest(float toleranceDegrees = 0.01f) const {
    for (const GameObject* part : {leftLeg, rightLeg, leftArm, rightArm, body}) {
      if (swingDegrees(*part) > toleranceDegrees) {
        return false;
      }
    }
    return true;
  }

  GameObject* figure = nullptr;
  AnimationController* controller = nullptr;
  ProceduralPose* pose = nullptr;
  GameObject *leftLeg = nullptr, *rightLeg = nullptr, *leftArm = nullptr, *rightArm = nullptr,
             *body = nullptr;
};

TEST_F(ProceduralPoseTest, StandingStillKeepsTheLimbsAtRestAndTheBodyBreathes) {
  controller->setBool("idle", true);
  // Both starting values lie outside the body's height of about 1.25, so the first frame replaces
  // them.
  float lowest = 10.0f, highest = 0.0f;
  for (int i = 0; i < 240; ++i) {
    frames(1);
    ASSERT_TRUE(allAtRest());
    lowest = std::min(lowest, body->localPosition().y);
    highest = std::max(highest, body->localPosition().y);
  }
  EXPECT_GT(highest - lowest, 0.01f) << "a visible breath";
  EXPECT_LT(highest - lowest, 0.05f) << "but a small one";
}

TEST_F(ProceduralPoseTest, WalkingSwingsLegsAndArmsInOpposition) {
  controller->setBool("idle", false);
  controller->setFloat("ver", 1.0f);
  const Reach r = walkFor(120);
  // A z of 0.4 is a swing of about 24 degrees, which leaves room below the full stride.
  EXPECT_GT(r.legForward, 0.4f) << "about 30 degrees forward";
  EXPECT_LT(r.legBack, -0.4f) << "and back";
  EXPECT_TRUE(r.legsOpposed);
  EXPECT_TRUE(r.armsOpposeLegs);
}

TEST_F(ProceduralPoseTest, TheSwingFollowsTheWalkingSpeed) {
  // Counts how often the left leg passes the middle going forward in four seconds.
  auto stridesAt = [this](float ver, float& widest) {
    controller->setFloat("ver", ver);
    // The second call starts from the first call's stride, so the change of speed must die away
    // before counting begins.
    frames(60);  // settle into the stride
    int strides = 0;
    float before = pointing(*leftLeg).z;
    widest = 0.0f;
    for (int i = 0; i < 240; ++i) {
      frames(1);
      const float now = pointing(*leftLeg).z;
      // Only a crossing from back or middle to front counts. A leg resting exactly at 0 counts
      // once when it leaves, and later frames in front add nothing.
      strides += (before <= 0.0f && now > 0.0f) ? 1 : 0;
      widest = std::max(widest, now);
      before = now;
    }
    return strides;
  };
  float slowWidth = 0.0f, fastWidth = 0.0f;
  const int slow = stridesAt(0.3f, slowWidth);
  const int fast = stridesAt(1.0f, fastWidth);
  EXPECT_GT(fast, slow);
  // The speeds differ by a factor of 3.3, so the stride must widen as well as quicken.
  EXPECT_GT(fastWidth, slowWidth * 2.0f);
  EXPECT_GT(slow, 0);
}

TEST_F(ProceduralPoseTest, TheIdleParameterEasesEverythingBackToRest) {
  controller->setFloat("ver", 1.0f);
  controller->setFloat("hor", 0.5f);
  frames(37);
  // Without a clear swing to begin with, the easing checks below would prove nothing.
  ASSERT_FALSE(allAtRest(5.0f));
  controller->setBool("idle", true);  // the walking values may linger; idle wins
  frames(1);
  EXPECT_FALSE(allAtRest()) << "eased, not snapped";
  // With the frame above this makes 31, about half a second, for the whole pose to come within
  // 0.01 degrees of rest.
  frames(30);
  EXPECT_TRUE(allAtRest());
}

TEST_F(ProceduralPoseTest, AimingRaisesTheRightArmForwardUntilItEnds) {
  controller->setBool("Pistol", true);
  frames(30);
  // A z above 0.95 means the arm is raised at least about 72 degrees.
  EXPECT_GT(pointing(*rightArm).z, 0.95f) << "the right arm points ahead";
  EXPECT_LT(swingDegrees(*leftArm), 0.01f) << "the left arm stays down";
  controller->setBool("Pistol", false);
  frames(30);
  EXPECT_TRUE(allAtRest());
}

TEST_F(ProceduralPoseTest, TheAttackTriggerPlaysOnePunchAndIsTaken) {
  frames(5);
  controller->setTrigger("Attack");
  // No direction can have a z below -1, so the first frame always replaces this.
  float furthest = -1.0f;
  for (int i = 0; i < 24; ++i) {  // 0.4 s
    frames(1);
    furthest = std::max(furthest, pointing(*rightArm).z);
  }
  EXPECT_GT(furthest, 0.95f) << "the fist goes out";
  EXPECT_FALSE(controller->triggerSet("Attack"));
  // The punch must be completely over 26 frames after the trigger was set.
  frames(2);
  EXPECT_TRUE(allAtRest());
  frames(60);
  EXPECT_TRUE(allAtRest()) << "one punch per trigger";
}

TEST_F(ProceduralPoseTest, WalkFromMotionFollowsTheObjectsRealMovement) {
  pose->walkFromMotion = true;
  controller->setFloat("ver", 1.0f);  // ignored: the figure is standing where it is
  frames(60);
  EXPECT_TRUE(allAtRest());
  float widest = 0.0f;
  for (int i = 0; i < 120; ++i) {
    // Moved before the frame runs, so that frame sees the step. The speed is 3 units per second
    // along z.
    figure->setPosition(figure->position() + Vec3(0.0f, 0.0f, 3.0f * kFrame));
    frames(1);
    widest = std::max(widest, pointing(*leftLeg).z);
  }
  EXPECT_GT(widest, 0.3f);
  frames(30);
  EXPECT_TRUE(allAtRest()) << "stopped moving";
}

TEST_F(ProceduralPoseTest, ThePoseStandsStillWhileTheGameIsPaused) {
  controller->setFloat("ver", 1.0f);
  frames(20);
  // A copy, so it keeps the rotation from the moment of pausing while the leg itself may change.
  const Quat held = leftLeg->localRotation();
  // Frames keep running and the walking value stays at 1, so only the halted game time can hold
  // the leg still.
  clock().timeScale = 0.0f;
  frames(30);
  EXPECT_LT(math::angleBetween(held, leftLeg->localRotation()), 1e-4f);
}

TEST_F(ProceduralPoseTest, UnsetLimbsEmptyNamesAndNoControllerDoNoHarm) {
  // The two detached pivots still exist in the scene, so allAtRest goes on checking them as well.
  pose->leftLeg = nullptr;
  pose->rightArm = nullptr;
  pose->forwardParameter.clear();
  controller->setFloat("ver", 1.0f);
  frames(60);
  EXPECT_TRUE(allAtRest()) << "nothing listened to, nothing moves";
  // The fixture's controller pointer must not be used after this.
  scene().destroy(*controller);
  frames(60);
  EXPECT_TRUE(allAtRest());
}

}  // namespace
}  // namespace bd::anim

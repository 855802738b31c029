/*
 * Checks the person model that the scenes build: its limbs hang from pivot objects, a procedural
 * pose refers to those same pivots, and the pose swings them once it is told which animation
 * parameter to read. SetUp builds a fresh person for each test, and part() finds a child by name
 * so that a test can compare it with what the pose holds.
 */
#include "engine/anim/animation_controller.h"
#include "engine/anim/procedural_pose.h"
#include "game_fixture.h"
#include "scenes/models.h"

namespace bd::testing {
namespace {

class PersonModelTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) { person = &scenes::makePerson(s, "Person", {}, {5.0f, 0.0f, 5.0f}); });
  }
  GameObject* part(std::string_view name) const {
    // Looks at direct children only, so the limb below a pivot is not found by its own name. The
    // result is nullptr when no child matches.
    for (GameObject* child : person->children()) {
      if (child->name() == name) {
        return child;
      }
    }
    return nullptr;
  }
  GameObject* person = nullptr;
};

TEST_F(PersonModelTest, TheLimbsHangFromJointsThePoseIsWiredTo) {
  auto* pose = person->get<anim::ProceduralPose>();
  ASSERT_NE(pose, nullptr);
  ASSERT_NE(person->get<anim::AnimationController>(), nullptr);
  EXPECT_EQ(pose->leftLeg.get(), part("LeftLegPivot"));
  EXPECT_EQ(pose->rightLeg.get(), part("RightLegPivot"));
  EXPECT_EQ(pose->leftArm.get(), part("LeftArmPivot"));
  EXPECT_EQ(pose->rightArm.get(), part("RightArmPivot"));
  EXPECT_EQ(pose->body.get(), part("Body"));
  for (const char* pivot : {"LeftLegPivot", "RightLegPivot", "LeftArmPivot", "RightArmPivot"}) {
    ASSERT_NE(part(pivot), nullptr) << pivot;
    ASSERT_EQ(part(pivot)->children().size(), 1u) << pivot;
    EXPECT_LT(part(pivot)->children().front()->localPosition().y, 0.0f) << "hangs below";
  }
  ASSERT_NE(part("Head"), nullptr);
  EXPECT_FLOAT_EQ(part("Head")->position().y, 1.85f) << "as tall as before";
  EXPECT_TRUE(pose->forwardParameter.empty() && pose->idleParameter.empty())
      << "the scene names the parameters";
}

TEST_F(PersonModelTest, ThePersonWalksOnceTheSceneNamesItsParameters) {
  auto* pose = person->get<anim::ProceduralPose>();
  pose->forwardParameter = "ver";
  person->get<anim::AnimationController>()->setFloat("ver", 1.0f);
  float widest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    // A swinging leg can be close to rest on a given frame, so the widest angle over the sixty
    // frames is kept instead of the last one.
    widest = std::max(widest,
                      math::angleBetween(Quat{1, 0, 0, 0}, part("LeftLegPivot")->localRotation()));
  }
  EXPECT_GT(widest, 20.0f);
}

}  // namespace
}  // namespace bd::testing

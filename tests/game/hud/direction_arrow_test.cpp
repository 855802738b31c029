/*
 * Checks that an arrow object turns to face a target while staying level. The fixture puts the
 * arrow at (1, 2, 3); each test moves the target, runs a frame and compares directions by dot
 * product, where 1 means parallel.
 */
#include <glm/geometric.hpp>

#include "../game_fixture.h"
#include "game/hud/direction_arrow.h"

namespace bd::testing {
namespace {

using game::DirectionArrow;

class DirectionArrowTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      target = &s.create("Target");
      arrowObject = &s.create("Arrow");
      arrowObject->setPosition(Vec3(1.0f, 2.0f, 3.0f));
      arrowObject->add<DirectionArrow>().target = target;
    });
  }
  GameObject* target = nullptr;
  GameObject* arrowObject = nullptr;
};

TEST_F(DirectionArrowTest, PointsItsForwardAtTheTargetWithWorldUpKept) {
  for (const Vec3 at :
       {Vec3(11.0f, 2.0f, 3.0f), Vec3(1.0f, 2.0f, -20.0f), Vec3(-4.0f, 9.0f, 8.0f)}) {
    target->setPosition(at);
    frames(1);
    const Vec3 wanted = glm::normalize(at - arrowObject->position());
    EXPECT_NEAR(glm::dot(arrowObject->forward(), wanted), 1.0f, 1e-5f);
    // A right vector with no vertical part means no roll, which the forward check alone would let
    // through.
    EXPECT_NEAR(glm::dot(math::right(arrowObject->rotation()), math::kUp), 0.0f, 1e-5f);
  }
}

TEST_F(DirectionArrowTest, ATargetAtTheArrowKeepsItsLastHeading) {
  target->setPosition(Vec3(1.0f, 2.0f, -20.0f));
  frames(1);
  const Vec3 before = arrowObject->forward();
  // The direction to the target is now the zero vector, which has no heading to normalize.
  target->setPosition(arrowObject->position());
  frames(1);
  EXPECT_NEAR(glm::dot(arrowObject->forward(), before), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace bd::testing

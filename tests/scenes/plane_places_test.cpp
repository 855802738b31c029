// The plane and its course as the plane mission finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "city_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scenes/city/city_layers.h"

namespace bd::city_test {
namespace {

// The world box a box collider fills, as its lowest and highest corners.
struct Extent {
  Vec3 low;
  Vec3 high;
  bool overlaps(const Extent& other) const {
    return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
  }
};

Extent extentOf(const GameObject& object) {
  const auto* box = object.get<physics::BoxCollider>();
  EXPECT_NE(box, nullptr) << object.name();
  if (box == nullptr) {
    return {};
  }
  const glm::mat3 turn = glm::mat3_cast(object.rotation());
  Vec3 half{0.0f};
  for (int axis = 0; axis < 3; ++axis) {
    half += glm::abs(turn[axis]) * (box->size[axis] * 0.5f);
  }
  const Vec3 centre = object.position() + turn * box->centre;
  return {centre - half, centre + half};
}

using PlanePlacesTest = CityTest;

// A parked plane inside the volume would keep the offer up wherever the player is.
TEST_F(PlanePlacesTest, ThePlaneParksClearOfTheVolumeAWalkerStepsIntoToBeOfferedIt) {
  const scenes::PlanePlaces& plane = places().plane;
  ASSERT_NE(plane.plane, nullptr);
  ASSERT_NE(plane.zone, nullptr);
  EXPECT_EQ(plane.plane->tag(), "Ucak");
  EXPECT_EQ(plane.parking->position(), plane.plane->position());
  const Extent body = extentOf(*plane.plane);
  const Extent zone = extentOf(*plane.zone);
  EXPECT_FALSE(body.overlaps(zone));
  EXPECT_LE(zone.low.y, 0.1f);   // from the ground
  EXPECT_GE(zone.high.y, 1.8f);  // past a walker's head
  EXPECT_LT(glm::distance(body.high, zone.low), 15.0f);
  // The rings' still volumes see only moving bodies arrive.
  const auto* rigid = plane.plane->get<physics::RigidBody>();
  ASSERT_NE(rigid, nullptr);
  EXPECT_TRUE(rigid->isKinematic());
  EXPECT_FALSE(plane.plane->get<Collider>()->isTrigger);
}

// Each ring's gate takes the plane's body with room round it, nothing solid stands under a ring
// up to the bottom of its hole, and the two rings of each leg are joined by clear air.
TEST_F(PlanePlacesTest, TheRingsHangInClearAirWideEnoughForThePlane) {
  const scenes::PlanePlaces& plane = places().plane;
  ASSERT_EQ(plane.ringList.size(), 8u);
  EXPECT_FALSE(plane.rings->activeSelf());
  const Vec3 body = plane.plane->get<physics::BoxCollider>()->size;
  for (const GameObject* ring : plane.ringList) {
    SCOPED_TRACE(ring->name());
    EXPECT_EQ(ring->parent(), plane.rings);
    const auto* gate = ring->get<physics::BoxCollider>();
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->isTrigger);
    EXPECT_GT(gate->size.x, 4.0f * body.x);
    EXPECT_GT(gate->size.y, 4.0f * body.y);
    const auto below = city().physics().rayCast(ring->position(), -math::kUp, 200.0f);
    ASSERT_TRUE(below.has_value());
    EXPECT_GT(below->distance, gate->size.y);
  }
  for (size_t k = 0; k + 1 < plane.ringList.size(); k += 2) {
    const Vec3 from = plane.ringList[k]->position();
    const Vec3 to = plane.ringList[k + 1]->position();
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
      EXPECT_FALSE(city().physics().checkSphere(glm::mix(from, to, t), 8.0f))
          << plane.ringList[k]->name() << " at " << t;
    }
  }
}

}  // namespace
}  // namespace bd::city_test

/*
 * Checks the physics world's ray casts, sphere casts and sphere overlap checks against small
 * scenes of boxes at known places. Fixtures build their scene through startWith and run one step
 * before any query; the wide-box test does the same for each slab. Most tests walk a table of
 * cases, with SCOPED_TRACE naming the row that failed. Expected distances follow from the
 * geometry: a unit box's near face lies half a unit before its centre.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "physics_test_support.h"

namespace bd::physics_test {
namespace {

using physics::kAllLayers;
using physics::kDefaultQueryMask;
using physics::layerBit;

// Three unit boxes ahead along z: layer 2 ("ignore ray casts") at 3, layer 0 at 5, layer 8 at 7.
class PhysicsQueries : public PhysicsTest {
 protected:
  void SetUp() override {
    startWith([&](Scene& s) {
      staticBox(s, "hidden", Vec3(0.0f, 0.0f, 3.0f), Vec3(1.0f), physics::kIgnoreRayCastLayer);
      staticBox(s, "plain", Vec3(0.0f, 0.0f, 5.0f), Vec3(1.0f), 0);
      staticBox(s, "far", Vec3(0.0f, 0.0f, 7.0f), Vec3(1.0f), 8);
    });
    steps(1);
  }
};

struct RayCase {
  const char* what;
  float maxDistance;
  uint32_t mask;
  const char* hitName;  // null: no hit
  float distance;
};

TEST_F(PhysicsQueries, RayCastsHonourDistanceAndLayerMask) {
  // The plain box at 5 has its near face at 4.5, so a ray of length 4 ends short of it. That ray
  // does reach the hidden box's face at 2.5, but the default mask leaves its layer out.
  const RayCase cases[] = {
      {"default mask skips layer 2", 100.0f, kDefaultQueryMask, "plain", 4.5f},
      {"every layer", 100.0f, kAllLayers, "hidden", 2.5f},
      {"only layer 8", 100.0f, layerBit(8), "far", 6.5f},
      {"no layers", 100.0f, 0u, nullptr, 0.0f},
      {"too short", 4.0f, kDefaultQueryMask, nullptr, 0.0f},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The direction has length 2 on purpose: distances must come back in world units, 4.5 for the
    // plain box, not 2.25 multiples of the direction.
    const auto hit = world().rayCast(Vec3(0.0f), Vec3(0.0f, 0.0f, 2.0f), c.maxDistance, c.mask);
    // An ASSERT, since the checks below are only meaningful when hit and expectation agree; a
    // mismatch ends the whole test, not just this row.
    ASSERT_EQ(hit.has_value(), c.hitName != nullptr);
    if (hit) {
      EXPECT_EQ(hit->object->name(), c.hitName);
      EXPECT_EQ(&hit->collider->gameObject(), hit->object);
      EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
      // The ray starts at the origin and runs along +z, so the hit point's z equals the distance.
      EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
      EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    }
  }
}

// Floors of a city are wide, thin boxes; a ray straight down must meet the top where it is,
// however wide the box and wherever on it the ray falls.
using PhysicsRayOnWideBoxes = PhysicsTest;

TEST_F(PhysicsRayOnWideBoxes, HitsTheTopWhereItIs) {
  struct Slab {
    float width;
    float height;
  };
  for (const Slab slab : {Slab{1.0f, 1.0f}, Slab{80.0f, 0.12f}, Slab{500.0f, 2.0f}}) {
    scenes = SceneList();
    startWith([&](Scene& s) {
      // Lowering the centre by half the height puts the top at y 0 for every slab; the 0.12 high
      // one is centred at -0.06.
      staticBox(s, "slab", Vec3(0.0f, -slab.height * 0.5f, 0.0f),
                Vec3(slab.width, slab.height, slab.width));
    });
    steps(1);
    for (const float across : {0.0f, 0.13f, 0.31f, 0.4f}) {
      SCOPED_TRACE(std::to_string(slab.width) + " m wide, at " + std::to_string(across));
      // Offsets are fractions of the width and stay under the half width, so the ray always lands
      // on the slab. At 0.4 on the 500 wide one it falls at x 200, z 100, with the edges at 250.
      // Starting at y 1 makes the expected distance 1.
      const Vec3 above{slab.width * across, 1.0f, slab.width * (across - 0.2f)};
      const auto hit = world().rayCast(above, Vec3(0.0f, -1.0f, 0.0f), 5.0f);
      ASSERT_TRUE(hit.has_value());
      EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
      EXPECT_NEAR(hit->distance, 1.0f, 1e-3f);
      EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
    }
    // The engine goes while this pass's scene list still exists; the next pass replaces the list
    // and starts afresh.
    engine.reset();
  }
}

// A zero direction and a zero length must each give an empty result, although boxes stand ahead
// along z.
TEST_F(PhysicsQueries, ADegenerateRayFindsNothing) {
  EXPECT_FALSE(world().rayCast(Vec3(0.0f), Vec3(0.0f)).has_value());
  EXPECT_FALSE(world().rayCast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 0.0f).has_value());
}

struct SphereCase {
  const char* what;
  Vec3 centre;
  float radius;
  uint32_t mask;
  bool overlaps;
};

TEST_F(PhysicsQueries, SphereChecksHonourLayerMask) {
  // The touching sphere is centred at 5.9, 0.4 from the box's face at 5.5 and so within its radius
  // of 0.5. The one with no radius sits at the centre of a box and still must report no overlap.
  const SphereCase cases[] = {
      {"over the hidden box, default mask", Vec3(0.0f, 0.0f, 3.0f), 0.6f, kDefaultQueryMask, false},
      {"over the hidden box, its layer", Vec3(0.0f, 0.0f, 3.0f), 0.6f, layerBit(2), true},
      {"touching the plain box", Vec3(0.0f, 0.0f, 5.0f + 0.9f), 0.5f, kDefaultQueryMask, true},
      {"clear of everything", Vec3(0.0f, 3.0f, 5.0f), 1.0f, kAllLayers, false},
      {"no radius", Vec3(0.0f, 0.0f, 5.0f), 0.0f, kAllLayers, false},
  };
  for (const SphereCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(world().checkSphere(c.centre, c.radius, c.mask), c.overlaps);
  }
}

}  // namespace
}  // namespace bd::physics_test

namespace bd::physics_test {
namespace {

// Along z from the origin: the sweeper's own body at 2 with a child box at 3, a trigger at 4, a
// solid box at 6 on layer 0 and another at 8 on layer 8.
class SphereCasts : public PhysicsTest {
 protected:
  void SetUp() override {
    startWith([&](Scene& s) {
      own = &dynamicBox(s, "own", Vec3(0.0f, 0.0f, 2.0f)).gameObject();
      // Kinematic, so gravity doesn't pull it out of the sweep's path during the step.
      own->get<physics::RigidBody>()->setKinematic(true);
      // A child with its own box at world z 3: passing through the parent must leave out this
      // collider too, not just the parent's.
      GameObject& part = s.create("ownPart", own);
      part.setLocalPosition({0.0f, 0.0f, 1.0f});
      box(part, Vec3(1.0f));
      staticBox(s, "trigger", Vec3(0.0f, 0.0f, 4.0f), Vec3(1.0f))
          .get<physics::BoxCollider>()
          ->isTrigger = true;
      staticBox(s, "wall", Vec3(0.0f, 0.0f, 6.0f), Vec3(1.0f));
      staticBox(s, "far", Vec3(0.0f, 0.0f, 8.0f), Vec3(1.0f), 8);
    });
    steps(1);
  }
  // Set by SetUp and handed to sphereCast as the object to pass through.
  GameObject* own = nullptr;
};

struct CastCase {
  const char* what;
  uint32_t mask;
  bool passOwn;
  float maxDistance;
  const char* hitName;  // null: no hit
  float distance;       // of the centre, when it touches
};

TEST_F(SphereCasts, MeetTheFirstSolidColliderOutsideTheirOwnBody) {
  constexpr float kRadius = 0.25f;
  // A sphere touches when its centre is one radius short of the face: the wall's face is at 5.5,
  // so the centre has gone 5.25. A sweep of 5 therefore ends just before it.
  const CastCase cases[] = {
      {"its own body stops it unless passed through", kDefaultQueryMask, false, 20.0f, "own",
       1.5f - kRadius},
      {"through its own body and the trigger to the wall", kDefaultQueryMask, true, 20.0f, "wall",
       5.5f - kRadius},
      {"the wall's layer left out", layerBit(8), true, 20.0f, "far", 7.5f - kRadius},
      {"short of the wall", kDefaultQueryMask, true, 5.0f, nullptr, 0.0f},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.what);
    // As with the rays, the direction isn't of unit length, and the distances must not scale with
    // it.
    const auto hit = world().sphereCast(Vec3(0.0f), Vec3(0.0f, 0.0f, 3.0f), kRadius, c.maxDistance,
                                        c.mask, c.passOwn ? own : nullptr);
    ASSERT_EQ(hit.has_value(), c.hitName != nullptr);
    if (hit) {
      EXPECT_EQ(hit->object->name(), c.hitName);
      EXPECT_NEAR(hit->distance, c.distance, 1e-2f);
      EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    }
  }
}

// Each call zeroes one argument, in turn the direction, the radius and the distance. The fixture's
// own box lies ahead within reach, so an empty result comes from that zero alone.
TEST_F(SphereCasts, ADegenerateCastFindsNothing) {
  EXPECT_FALSE(world().sphereCast(Vec3(0.0f), Vec3(0.0f), 0.25f, 10.0f).has_value());
  EXPECT_FALSE(world().sphereCast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 0.0f, 10.0f).has_value());
  EXPECT_FALSE(world().sphereCast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 0.25f, 0.0f).has_value());
}

// Started inside a collider, deep in it or across its face, a sweep goes on out of it and meets
// what lies beyond; started just short of one, it meets it at once.
TEST_F(SphereCasts, ACastPassesThroughWhatItStartsInOnly) {
  struct StartCase {
    const char* what;
    float z;
    const char* hitName;
    float distance;
  };
  // The wall spans 5.5 to 6.5 and the far box starts at 7.5, where the centre stops at 7.25: 1.25
  // from 6, 1.75 from 5.5. From 5.2 the sphere's front is at 5.45, leaving 0.05 to the wall.
  const StartCase cases[] = {
      {"deep in the wall", 6.0f, "far", 1.25f},
      {"across the wall's face", 5.5f, "far", 1.75f},
      {"just short of the wall", 5.2f, "wall", 0.05f},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hit =
        world().sphereCast(Vec3(0.0f, 0.0f, c.z), Vec3(0.0f, 0.0f, 1.0f), 0.25f, 10.0f, kAllLayers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), c.hitName);
    EXPECT_NEAR(hit->distance, c.distance, 1e-2f);
  }
}

}  // namespace
}  // namespace bd::physics_test

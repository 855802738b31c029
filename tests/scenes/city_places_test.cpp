/*
 * Checks that the laid-out city holds the places the game needs, both as tagged objects in the
 * scene and as the lists in CityPlaces. The checks go from the tags and their trigger colliders,
 * through the handed-over lists, to geometry: traffic points against street lines, and standing or
 * parking places against the physics world. The CityPlacesTest cases share one running city, so
 * what one of them changes in the scene is seen by those after it. The last test builds its own
 * city and turns each object into a line of text to compare between runs.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../support/fresh_run.h"
#include "city_fixture.h"
#include "engine/physics/collider.h"
#include "game/state/roster.h"
#include "scenes/city/city_layers.h"
#include "scenes/city/city_plan.h"

namespace bd::city_test {
namespace {

// A tag that no object carries gets no entry rather than a zero, so callers look it up with find
// and treat a miss as none.
std::map<std::string, int> tagCounts(const Scene& scene) {
  std::map<std::string, int> counts;
  for (const GameObject* object : scene.inSceneOrder()) {
    ++counts[object->tag()];
  }
  return counts;
}

// Stricter than hasTriggerCollider: the collider must also be active and enabled, so a volume that
// waits hidden does not count here.
bool isTriggerVolume(const GameObject& object) {
  const auto* collider = object.get<Collider>();
  return collider != nullptr && collider->isTrigger && collider->isActiveAndEnabled();
}

// Whether or not it is shown at load: the race's and the parkour's volumes wait hidden.
bool hasTriggerCollider(const GameObject& object) {
  const auto* collider = object.get<Collider>();
  return collider != nullptr && collider->isTrigger;
}

using CityPlacesTest = CityTest;

TEST_F(CityPlacesTest, TaggedThingsAreThereAsOftenAsTheGameLooksForThem) {
  struct Expected {
    const char* tag;
    int count;
    bool trigger;
  };
  // The last column is compared both ways: with false, as for "JetPack", the object must not have
  // a trigger collider, and giving it one fails the test just as a missing one does in the other
  // rows.
  const Expected table[] = {
      {"Keyy", 10, true},       {"Life", 3, true},        {"Eat", 1, true},
      {"SaveIcon", 1, true},    {"TargetRace", 1, true},  {"TargetRace1", 1, true},
      {"TargetRace2", 1, true}, {"TargetRace3", 1, true}, {"TargetRace4", 1, true},
      {"TargetRace5", 1, true}, {"TargetRace6", 1, true}, {"TargetRace7", 1, true},
      {"TargetRace8", 1, true}, {"Race1", 1, true},       {"StartPar", 1, true},
      {"JetMisStart", 1, true}, {"JetPack", 1, false},    {"Ucak", 1, false},
      {"Cup", 6, true},         {"LosePar", 1, true},     {"FinishPar", 1, true},
  };
  const std::map<std::string, int> counts = tagCounts(city().scene());
  for (const Expected& row : table) {
    SCOPED_TRACE(row.tag);
    const auto found = counts.find(row.tag);
    // A missing tag is read as 0, so it fails with a plain count, such as 0 against 10 for "Keyy".
    EXPECT_EQ(found == counts.end() ? 0 : found->second, row.count);
    for (const GameObject* object : city().scene().inSceneOrder()) {
      if (object->tag() == row.tag) {
        EXPECT_EQ(hasTriggerCollider(*object), row.trigger) << object->name();
      }
    }
  }
}

// A tap that throws a bomb and the player's ground test look through every zone and pickup.
TEST_F(CityPlacesTest, EveryTriggerVolumeIsOutOfTheWayOfRays) {
  for (const GameObject* object : city().scene().inSceneOrder()) {
    if (hasTriggerCollider(*object)) {
      // The layer that counts is the collider's own. Hidden volumes are checked too, since they
      // may be shown later in play.
      EXPECT_EQ(object->get<Collider>()->layer, scenes::kVolumeLayer) << object->name();
    }
  }
}

TEST_F(CityPlacesTest, PlacesHandedToTheGameAreTheTaggedOnes) {
  const scenes::CityPlaces& p = places();
  // The pointer and size checks that guard later lines are ASSERTs, because those lines
  // dereference or index what was checked; the rest are EXPECTs, so one run can report several
  // faults.
  ASSERT_NE(p.mealStand, nullptr);
  EXPECT_EQ(p.mealStand->tag(), "Eat");
  EXPECT_FALSE(p.mealStand->children().empty()) << "the stand's model goes with its volume";
  ASSERT_NE(p.saveIcon, nullptr);
  EXPECT_EQ(p.saveIcon->tag(), "SaveIcon");
  ASSERT_EQ(p.lifePickups.size(), 3u);
  for (const GameObject* life : p.lifePickups) {
    EXPECT_EQ(life->tag(), "Life");
  }
  ASSERT_NE(p.keyPapka, nullptr);
  ASSERT_EQ(p.keys.size(), 10u);
  for (const GameObject* key : p.keys) {
    EXPECT_EQ(key->tag(), "Keyy");
    EXPECT_EQ(key->parent(), p.keyPapka);
  }
  ASSERT_EQ(p.raceCheckpoints.size(), 9u);
  // Checkpoint order matters: index 0 must carry the bare tag, and index 3 must carry
  // "TargetRace3".
  for (size_t k = 0; k < p.raceCheckpoints.size(); ++k) {
    EXPECT_EQ(p.raceCheckpoints[k]->tag(),
              k == 0 ? "TargetRace" : "TargetRace" + std::to_string(k));
  }
  EXPECT_GE(p.teleports.size(), 2u);
  EXPECT_LE(p.teleports.size(), 3u);
  for (const scenes::TeleportPlaces& pad : p.teleports) {
    ASSERT_NE(pad.entry, nullptr);
    ASSERT_NE(pad.destination, nullptr);
    EXPECT_TRUE(isTriggerVolume(*pad.entry));
    EXPECT_GT(glm::distance(pad.entry->position(), pad.destination->position()), 50.0f);
  }
  EXPECT_GE(p.guardPosts.size(), 6u);
  EXPECT_GE(p.trafficLoops.size(), 3u);
  EXPECT_LE(p.trafficLoops.size(), 4u);
  EXPECT_GE(p.patrolRoutes.size(), 20u);
  for (const auto& route : p.patrolRoutes) {
    EXPECT_GE(route.size(), 3u);
    EXPECT_LE(route.size(), 5u);
  }
  EXPECT_GE(p.strollRoutes.size(), 20u);
  for (const auto& route : p.strollRoutes) {
    EXPECT_EQ(route.size(), 3u);
    for (const GameObject* point : route) {
      EXPECT_EQ(point->tag(), "Target");
      // Unlike the race's volumes, stroll points must be live as soon as the city is loaded.
      EXPECT_TRUE(isTriggerVolume(*point)) << point->name();
    }
  }
  EXPECT_EQ(p.carSpots.size(), game::kCarCount) << "a spot for each of the player's cars";
  EXPECT_EQ(p.carHeadings.size(), p.carSpots.size());
}

// Driving from each loop point to the next, the centre line of the street lies one lane to the
// left: loops that share a street in opposite directions keep to their own lanes.
TEST_F(CityPlacesTest, TrafficKeepsToTheRightOfEachStreet) {
  for (size_t l = 0; l < places().trafficLoops.size(); ++l) {
    const std::vector<Vec3>& loop = places().trafficLoops[l];
    for (size_t i = 0; i < loop.size(); ++i) {
      SCOPED_TRACE("loop " + std::to_string(l) + " point " + std::to_string(i));
      const Vec3 a = loop[i];
      // The remainder joins the last point back to the first, so the closing segment is checked as
      // well. Neighbouring points must differ, or the direction between them could not be
      // normalised.
      const Vec3 b = loop[(i + 1) % loop.size()];
      const Vec3 along = glm::normalize(b - a);
      // The street under the segment: its centre is the nearest street line across the travel.
      const bool alongX = std::abs(along.x) > std::abs(along.z);
      // A street running along x is identified by its z, and one running along z by its x. The
      // same list of lines serves both directions.
      const float across = alongX ? a.z : a.x;
      float centre = scenes::city::kLines[0];
      for (float line : scenes::city::kLines) {
        if (std::abs(line - across) < std::abs(centre - across)) {
          centre = line;
        }
      }
      // The travel direction turned a quarter clockwise seen from above: heading +z gives +x,
      // heading -z gives -x. A car going +z at centre + lane and one going -z at centre - lane
      // therefore both get a positive offset of one lane, while a car on the wrong side gets a
      // negative one.
      const Vec3 right{along.z, 0.0f, -along.x};
      const float offset = alongX ? (a.z - centre) * right.z : (a.x - centre) * right.x;
      EXPECT_NEAR(offset, scenes::city::kLaneOffset, 0.01f) << "on the right-hand lane";
    }
  }
}

// Nothing solid stands where people are sent or cars are parked, and there is ground under
// each at the height it is given. Trigger volumes are set aside for the probes.
TEST_F(CityPlacesTest, NoPlaceIsInsideAnythingSolid) {
  std::vector<Collider*> triggers;
  for (Collider* collider : city().scene().findAll<Collider>()) {
    // Colliders that are already disabled are left out of the list, so that turning the listed
    // ones back on does not enable something that began switched off.
    if (collider->isTrigger && collider->enabled()) {
      collider->setEnabled(false);
      triggers.push_back(collider);
    }
  }
  struct Probe {
    std::string what;
    Vec3 at;
    float radius;
  };
  std::vector<Probe> probes;
  const auto addAll = [&](const std::string& what, const std::vector<GameObject*>& marks) {
    for (const GameObject* mark : marks) {
      probes.push_back({what + " " + mark->name(), mark->position(), 0.35f});
    }
  };
  for (const auto& route : places().patrolRoutes) {
    addAll("patrol", route);
  }
  for (const auto& route : places().strollRoutes) {
    addAll("stroll", route);
  }
  for (const Vec3& post : places().guardPosts) {
    probes.push_back({"guard post", post, 0.35f});
  }
  // Only the arriving end is probed, as that is where the player is put down.
  for (const scenes::TeleportPlaces& pad : places().teleports) {
    probes.push_back(
        {"teleport destination " + pad.destination->name(), pad.destination->position(), 0.35f});
  }
  probes.push_back({"player start", places().playerStart, 0.35f});
  for (const Vec3& spot : places().carSpots) {
    probes.push_back({"car spot", spot, 0.8f});  // wider than a person, still clear of the kerb
  }
  for (const auto& loop : places().trafficLoops) {
    for (const Vec3& point : loop) {
      probes.push_back({"traffic", point, 0.8f});
    }
  }
  const physics::PhysicsWorld& physics = city().physics();
  for (const Probe& probe : probes) {
    SCOPED_TRACE(probe.what + " at " + std::to_string(probe.at.x) + "," +
                 std::to_string(probe.at.y) + "," + std::to_string(probe.at.z));
    // The sphere is centred 1 m above the place so that it does not touch the ground itself. With
    // radius 0.35 it covers heights from 0.65 to 1.35 m, and with 0.8 from 0.2 to 1.8 m.
    const Vec3 body = probe.at + Vec3(0.0f, 1.0f, 0.0f);
    EXPECT_FALSE(physics.checkSphere(body, probe.radius)) << "inside something solid";
    // For a place at y 0 the ray runs from y 1 down to y -1, so ground slightly too high or too
    // low is still found and reported as a wrong height. A low object under the sphere is hit
    // first and fails the same check.
    const auto floor = physics.rayCast(body, -math::kUp, 2.0f);
    ASSERT_TRUE(floor.has_value()) << "nothing to stand on";
    EXPECT_NEAR(floor->point.y, probe.at.y, 0.02f) << "the ground is at another height";
  }
  for (Collider* collider : triggers) {
    collider->setEnabled(true);
  }
}

// Every run lays out the same city, so runs repeat.
TEST(CityLayoutBuild, IsTheSameEveryTime) {
  bd::testing::expectTheSameInAFreshRun([] {
    // A city of its own, not the suite's shared one, so the text describes a layout that no other
    // test has touched.
    CityRun run;
    std::string lines;
    for (const GameObject* object : run.scene().inSceneOrder()) {
      const Vec3 p = object->position();
      const Vec3 r = object->eulerAngles();
      // Plain {} prints a float with enough digits to read back the same value, so even a tiny
      // shift in position or angle changes the text. The order of the objects counts as well.
      lines += fmt::format("{} {} {} {} {} {} {} {}\n", object->name(), object->tag(), p.x, p.y,
                           p.z, r.x, r.y, r.z);
    }
    return lines;
  });
}

}  // namespace
}  // namespace bd::city_test

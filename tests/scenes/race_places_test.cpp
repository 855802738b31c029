// Where the street race and the parkour run are laid out, as the race manager will find them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "city_fixture.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "scenes/city/city_plan.h"

namespace bd::city_test {
namespace {

using scenes::city::kLines;
using scenes::city::kRingWidth;

// The world box a box collider fills, as its centre and half extents along the world axes.
struct WorldBox {
  Vec3 centre;
  Vec3 half;
  bool contains(Vec3 p) const {
    const Vec3 d = glm::abs(p - centre);
    return d.x <= half.x && d.y <= half.y && d.z <= half.z;
  }
};

WorldBox worldBox(const GameObject& object) {
  const auto* box = object.get<physics::BoxCollider>();
  EXPECT_NE(box, nullptr) << object.name();
  if (box == nullptr) {
    return {};
  }
  const glm::mat3 turn = glm::mat3_cast(object.rotation());
  const Vec3 half = box->size * 0.5f;
  Vec3 extent{0.0f};
  for (int axis = 0; axis < 3; ++axis) {
    extent += glm::abs(turn[axis]) * half[axis];
  }
  return {object.position() + turn * box->centre, extent};
}

// Distance along the ring's centre line from its south-west corner, anticlockwise seen from
// above (east, north, west, then south), for a point on the ring road.
float lapDistance(Vec3 p) {
  const float lo = kLines.front();
  const float hi = kLines.back();
  const float side = hi - lo;
  const float reach = kRingWidth * 0.5f;
  if (std::abs(p.z - lo) <= reach && p.x > lo + reach) {
    return p.x - lo;
  }
  if (std::abs(p.x - hi) <= reach) {
    return side + (p.z - lo);
  }
  if (std::abs(p.z - hi) <= reach) {
    return 2.0f * side + (hi - p.x);
  }
  return 3.0f * side + (hi - p.z);
}

float lapLength() {
  return 4.0f * (kLines.back() - kLines.front());
}

bool onTheRing(float v) {
  return std::abs(v - kLines.front()) < 0.01f || std::abs(v - kLines.back()) < 0.01f;
}

std::vector<const GameObject*> withDescendants(const GameObject& root) {
  std::vector<const GameObject*> all{&root};
  for (size_t i = 0; i < all.size(); ++i) {
    for (const GameObject* child : all[i]->children()) {
      all.push_back(child);
    }
  }
  return all;
}

using RacePlacesTest = CityTest;

TEST_F(RacePlacesTest, RaceAndParkourPiecesWaitHiddenWhileTheStartZonesShow) {
  const scenes::RacePlaces& race = places().race;
  for (const GameObject* hidden :
       {race.route, race.scenery, race.parkourStart, race.parkourCourse, race.parkourLosing}) {
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  }
  ASSERT_NE(race.startZone, nullptr);
  EXPECT_TRUE(race.startZone->activeInHierarchy());
  for (const GameObject* checkpoint : places().raceCheckpoints) {
    EXPECT_EQ(checkpoint->parent(), race.route) << checkpoint->name();
  }
}

// Each volume lies across the whole road, deep enough that a car at 40 m/s (0.8 m a physics
// step) cannot skip it, and tall enough for a car standing on the road.
TEST_F(RacePlacesTest, EveryCheckpointSpansTheRoadAcross) {
  for (const GameObject* checkpoint : places().raceCheckpoints) {
    SCOPED_TRACE(checkpoint->name());
    const WorldBox box = worldBox(*checkpoint);
    const bool alongX = onTheRing(box.centre.z);  // the road runs along x here
    ASSERT_TRUE(alongX || onTheRing(box.centre.x)) << "centred on the ring's centre line";
    const float across = alongX ? box.half.z : box.half.x;
    const float along = alongX ? box.half.x : box.half.z;
    EXPECT_GE(across, kRingWidth * 0.5f);
    EXPECT_GE(along, 1.5f);
    EXPECT_LE(along, 5.0f);
    EXPECT_LE(box.centre.y - box.half.y, 0.1f);
    EXPECT_GE(box.centre.y + box.half.y, 4.0f);
  }
}

TEST_F(RacePlacesTest, CheckpointsRunALapFromTheStartLineWithTheFinishJustBeforeIt) {
  const std::vector<GameObject*>& route = places().raceCheckpoints;
  ASSERT_EQ(route.size(), 9u);
  const float start = lapDistance(places().race.startPlace->position());
  std::vector<float> ahead;
  for (const GameObject* checkpoint : route) {
    ahead.push_back(
        std::fmod(lapDistance(worldBox(*checkpoint).centre) - start + lapLength(), lapLength()));
  }
  for (size_t k = 1; k < ahead.size(); ++k) {
    SCOPED_TRACE(route[k]->name());
    EXPECT_GT(ahead[k] - ahead[k - 1], 120.0f) << "about evenly, in order";
    EXPECT_LT(ahead[k] - ahead[k - 1], 300.0f);
  }
  EXPECT_GT(ahead.back(), lapLength() - 15.0f) << "the finish is a whole lap on";
}

// The race manager turns every car to the world's -z: the grid is on the west side, where the
// lap runs south; the player is on the line in the right-hand lane, the racers level or behind.
TEST_F(RacePlacesTest, StartGridFacesSouthWithNoRacerAheadAndNoTwoCarsTouching) {
  const scenes::RacePlaces& race = places().race;
  const Vec3 player = race.startPlace->position();
  EXPECT_NEAR(player.x, kLines.front() - scenes::city::kLaneOffset, 0.01f);
  std::vector<Vec3> grid{player};
  for (const GameObject* racer : race.racerStarts) {
    ASSERT_NE(racer, nullptr);
    grid.push_back(racer->position());
    EXPECT_GE(racer->position().z, player.z - 0.01f) << racer->name() << " is not in front";
    EXPECT_LT(std::abs(racer->position().x - kLines.front()), kRingWidth * 0.5f) << "on the road";
  }
  constexpr float kCarWidth = 2.2f;
  constexpr float kCarLength = 4.8f;
  for (size_t a = 0; a < grid.size(); ++a) {
    for (size_t b = a + 1; b < grid.size(); ++b) {
      const Vec3 d = glm::abs(grid[a] - grid[b]);
      EXPECT_TRUE(d.x > kCarWidth + 1.0f || d.z > kCarLength + 1.0f) << a << " and " << b;
    }
  }
  const Vec3 zone = race.startZone->position();
  EXPECT_GT(zone.z, player.z) << "the start zone comes before the line";
  EXPECT_LT(zone.z - player.z, 60.0f);
  EXPECT_LT(zone.x, kLines.front() - kRingWidth * 0.5f)
      << "off the road, where the race does not drive";
}

TEST_F(RacePlacesTest, ParkourCourseIsOutsideTheCityAndOffTheNavigationMesh) {
  const scenes::RacePlaces& race = places().race;
  const float ringOuterEdge = kLines.front() - kRingWidth * 0.5f;
  std::vector<const GameObject*> finishes;
  for (const GameObject* root : {race.parkourCourse, race.parkourLosing, race.parkourStart}) {
    for (const GameObject* object : withDescendants(*root)) {
      SCOPED_TRACE(object->name());
      EXPECT_EQ(object->get<nav::NavMeshSource>(), nullptr);
      if (object->get<Collider>() != nullptr || object == race.parkourStart) {
        EXPECT_LT(object->position().x, ringOuterEdge - 10.0f);
        EXPECT_LT(object->position().z, ringOuterEdge - 10.0f);
      }
      if (object->tag() == "FinishPar") {
        finishes.push_back(object);
      }
      if (object->tag() == "LosePar") {
        EXPECT_EQ(root, race.parkourLosing);
        EXPECT_FALSE(worldBox(*object).contains(race.parkourStart->position() + Vec3(0, 0.5f, 0)))
            << "the car is put on the start pad, outside every losing volume";
      }
    }
  }
  ASSERT_EQ(finishes.size(), 1u);
  // On the grass beside any deck a car is lost; up on the decks it is not.
  std::vector<WorldBox> losing;
  for (const GameObject* object : withDescendants(*race.parkourLosing)) {
    if (object->tag() == "LosePar") {
      losing.push_back(worldBox(*object));
    }
  }
  auto lost = [&losing](Vec3 p) {
    return std::any_of(losing.begin(), losing.end(),
                       [p](const WorldBox& b) { return b.contains(p); });
  };
  const Vec3 across = glm::normalize(Vec3(1.0f, 0.0f, -1.0f));
  for (const GameObject* object : withDescendants(*race.parkourCourse)) {
    if (object->name() == "ParkourDeck") {
      SCOPED_TRACE(object->position().x);
      const WorldBox deck = worldBox(*object);
      const float top = deck.centre.y + deck.half.y;
      EXPECT_GT(top, 3.0f) << "raised a few metres";
      EXPECT_FALSE(lost(Vec3(deck.centre.x, top + 0.5f, deck.centre.z)));
      for (const float side : {-8.0f, 8.0f}) {
        EXPECT_TRUE(lost(Vec3(deck.centre.x, 0.5f, deck.centre.z) + across * side));
      }
    }
  }
  const Vec3 run = finishes.front()->position() - race.parkourStart->position();
  EXPECT_GT(run.x, 100.0f) << "the course runs along (1, 0, 1)";
  EXPECT_NEAR(run.x, run.z, 1.0f);
  EXPECT_GT(run.y, 3.0f) << "the finish is up on the raised course";
}

}  // namespace
}  // namespace bd::city_test

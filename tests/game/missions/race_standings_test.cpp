#include "game/missions/race_standings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd::testing {
namespace {

using game::RaceProgress;
using game::RaceStandings;

// A square lap of 100 m sides, run anticlockwise from the start at the origin: up the west side
// to checkpoint 0, along the north to 1, down the east to 2, and back along the south to the
// finish, 5 m behind the start line.
const std::vector<Vec3> kRoute{
    {0.0f, 0.0f, 100.0f}, {100.0f, 0.0f, 100.0f}, {100.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -5.0f}};
constexpr int kFinished = 4;

std::vector<int> placesOf(const RaceStandings& standings) {
  std::vector<int> places;
  for (size_t car = 0; car < standings.cars(); ++car) {
    places.push_back(standings.placeOf(car));
  }
  return places;
}

struct Moment {
  std::string what;
  std::vector<RaceProgress> cars;
  std::vector<int> places;
};

// Each moment on its own, the first look at the race: what decides the order.
TEST(RaceStandingsTest, CheckpointsFirstThenTheDistanceToTheNext) {
  const std::vector<Moment> moments{
      {"nearer the checkpoint both head for is ahead",
       {{1, {60.0f, 0.0f, 100.0f}}, {1, {40.0f, 0.0f, 100.0f}}},
       {1, 2}},
      {"a checkpoint more is ahead, though further from its next than the other from its own",
       {{1, {95.0f, 0.0f, 100.0f}}, {2, {100.0f, 0.0f, 95.0f}}},
       {2, 1}},
      {"a checkpoint more is ahead, though it stands in a straight line nearer the other's next",
       {{0, {0.0f, 0.0f, 50.0f}}, {3, {0.0f, 0.0f, 20.0f}}},
       {2, 1}},
      {"over the finish is ahead of a metre short of it",
       {{3, {0.0f, 0.0f, -4.0f}}, {kFinished, {30.0f, 0.0f, 0.0f}}},
       {2, 1}},
      {"a height over the road counts for nothing",
       {{1, {60.0f, 30.0f, 100.0f}}, {1, {40.0f, 0.0f, 100.0f}}},
       {1, 2}},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    RaceStandings standings(kRoute, Vec3(0.0f), m.cars.size());
    standings.update(1.0f, m.cars);
    EXPECT_EQ(placesOf(standings), m.places);
  }
}

// On the grid, side by side, the cars keep the order they were given; one that draws ahead by
// less than a hair does not take the place, and one that draws clear does.
TEST(RaceStandingsTest, LevelCarsKeepTheirOrderUntilOneDrawsClear) {
  RaceStandings standings(kRoute, Vec3(0.0f), 3);
  standings.update(0.0f,
                   {{0, {0.0f, 0.0f, 0.0f}}, {0, {4.0f, 0.0f, 0.0f}}, {0, {-4.0f, 0.0f, 0.0f}}});
  EXPECT_EQ(placesOf(standings), (std::vector<int>{1, 2, 3})) << "level on the line";
  standings.update(0.5f,
                   {{0, {0.0f, 0.0f, 10.0f}}, {0, {0.0f, 0.0f, 10.3f}}, {0, {0.0f, 0.0f, 9.0f}}});
  EXPECT_EQ(placesOf(standings), (std::vector<int>{1, 2, 3})) << "0.3 m is not a pass";
  standings.update(1.0f,
                   {{0, {0.0f, 0.0f, 12.0f}}, {0, {0.0f, 0.0f, 13.0f}}, {0, {0.0f, 0.0f, 14.0f}}});
  EXPECT_EQ(placesOf(standings), (std::vector<int>{3, 2, 1})) << "a metre or more is";
  standings.update(1.5f,
                   {{0, {0.0f, 0.0f, 14.2f}}, {0, {0.0f, 0.0f, 14.0f}}, {0, {0.0f, 0.0f, 14.0f}}});
  EXPECT_EQ(placesOf(standings), (std::vector<int>{3, 2, 1})) << "level again, they stay";
}

// The first over the line keeps the lead over any that cross after it, wherever they stand.
TEST(RaceStandingsTest, AtTheFinishTheFirstAcrossLeads) {
  RaceStandings standings(kRoute, Vec3(0.0f), 3);
  standings.update(
      90.0f,
      {{3, {10.0f, 0.0f, -5.0f}}, {kFinished, {-2.0f, 0.0f, -5.0f}}, {3, {30.0f, 0.0f, -5.0f}}});
  standings.update(91.0f, {{kFinished, {-20.0f, 0.0f, -5.0f}},
                           {kFinished, {-2.0f, 0.0f, -5.0f}},
                           {3, {2.0f, 0.0f, -5.0f}}});
  EXPECT_EQ(placesOf(standings), (std::vector<int>{2, 1, 3}));
  EXPECT_NEAR(standings.metresAlong(1), 400.125f, 0.001f) << "the whole route, in straight legs";
}

// Two cars down the west side at 10 m/s, the second 2 s behind the first: the gap is the time
// between them passing the same place, seen from either.
TEST(RaceStandingsTest, TheGapIsHowLongAgoTheCarAheadWasHere) {
  RaceStandings standings(kRoute, Vec3(0.0f), 2);
  for (int tenth = 0; tenth <= 80; ++tenth) {
    const float t = 0.1f * static_cast<float>(tenth);
    const float back = t < 2.0f ? 0.0f : 10.0f * (t - 2.0f);
    standings.update(t, {{0, {0.0f, 0.0f, back}}, {0, {0.0f, 0.0f, 10.0f * t}}});
  }
  EXPECT_EQ(standings.placeOf(1), 1);
  EXPECT_NEAR(*standings.behindTheCarAhead(0), 2.0f, 0.05f);
  EXPECT_NEAR(*standings.aheadOfTheCarBehind(1), 2.0f, 0.05f);
  EXPECT_FALSE(standings.behindTheCarAhead(1)) << "the leader has no one ahead";
  EXPECT_FALSE(standings.aheadOfTheCarBehind(0)) << "the last has no one behind";
  // The car behind stops: every second it stands, it is a second further behind.
  for (int tenth = 81; tenth <= 110; ++tenth) {
    const float t = 0.1f * static_cast<float>(tenth);
    standings.update(t, {{0, {0.0f, 0.0f, 60.0f}}, {0, {0.0f, 0.0f, std::min(10.0f * t, 99.0f)}}});
  }
  EXPECT_NEAR(*standings.behindTheCarAhead(0), 5.0f, 0.05f);
}

// A list that is not the race's cars, or a route without checkpoints, changes nothing and breaks
// nothing.
TEST(RaceStandingsTest, AWrongListOrNoRouteLeavesTheOrder) {
  RaceStandings standings(kRoute, Vec3(0.0f), 2);
  standings.update(1.0f, {{2, {0.0f, 0.0f, 0.0f}}, {1, {0.0f, 0.0f, 0.0f}}});
  standings.update(2.0f, {{0, {0.0f, 0.0f, 0.0f}}});
  EXPECT_EQ(placesOf(standings), (std::vector<int>{1, 2}));
  RaceStandings noRoute({}, Vec3(0.0f), 2);
  noRoute.update(1.0f, {{0, Vec3(0.0f)}, {kFinished, Vec3(0.0f)}});
  EXPECT_EQ(placesOf(noRoute), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace bd::testing

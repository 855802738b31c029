/*
 * Checks nearestClearSpot, which puts a box's centre as near as it can to a wanted point, inside a
 * range of centres and off the taken rectangles. A table pairs wanted points with expected
 * results. Two more tests cover a screen with no room left and a range whose ends are swapped.
 */
#include "game/hud/clear_spot.h"

#include <gtest/gtest.h>

#include <vector>

namespace bd::testing {
namespace {

using game::nearestClearSpot;

// Centres of a 20 x 20 box on a screen 1000 x 500.
constexpr Vec2 kHalf{10.0f, 10.0f};
const ui::Rect kCentres{{10.0f, 10.0f}, {990.0f, 490.0f}};

ui::Rect box(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y1}};
}

TEST(NearestClearSpot, MovesTheLeastThatClearsWhatIsTaken) {
  struct Case {
    const char* what;
    Vec2 wanted;
    std::vector<ui::Rect> taken;
    Vec2 expected;
  };
  // A centre must stay 10 off the block, which rules out y between 190 and 310 at the left edge.
  // From 260 the way up is 50 and down 70, so 310 wins.
  const ui::Rect leftBlock = box(0.0f, 200.0f, 100.0f, 300.0f);
  // In the corner case (70, 70) is about 71 away, nearer than the 90 to (110, 20) or (20, 110).
  const std::vector<Case> cases{
      {"nothing taken", {400.0f, 250.0f}, {}, {400.0f, 250.0f}},
      {"wanted spot already clear", {400.0f, 250.0f}, {leftBlock}, {400.0f, 250.0f}},
      {"off the screen: kept inside", {-50.0f, 600.0f}, {}, {10.0f, 490.0f}},
      {"pinned left onto a block: along the edge", {10.0f, 260.0f}, {leftBlock}, {10.0f, 310.0f}},
      {"pinned left, nearer the block's foot", {10.0f, 210.0f}, {leftBlock}, {10.0f, 190.0f}},
      {"touching is clear", {10.0f, 310.0f}, {leftBlock}, {10.0f, 310.0f}},
      {"a gap too narrow between two blocks",
       {500.0f, 250.0f},
       {box(0.0f, 0.0f, 495.0f, 500.0f), box(505.0f, 0.0f, 700.0f, 500.0f)},
       {710.0f, 250.0f}},
      {"a corner between two blocks",
       {20.0f, 20.0f},
       {box(0.0f, 0.0f, 100.0f, 60.0f), box(0.0f, 0.0f, 60.0f, 100.0f)},
       {70.0f, 70.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec2 spot = nearestClearSpot(c.wanted, kHalf, kCentres, c.taken);
    EXPECT_NEAR(spot.x, c.expected.x, 0.01f);
    EXPECT_NEAR(spot.y, c.expected.y, 0.01f);
  }
}

TEST(NearestClearSpot, WithNoClearPlaceKeepsTheWantedOneOnScreen) {
  const std::vector<ui::Rect> everything{box(0.0f, 0.0f, 1000.0f, 500.0f)};
  const Vec2 spot = nearestClearSpot({2000.0f, 250.0f}, kHalf, kCentres, everything);
  EXPECT_FLOAT_EQ(spot.x, 990.0f);
  EXPECT_FLOAT_EQ(spot.y, 250.0f);
}

// The x range runs from 600 to 400, so no x fits and the middle, 500, is used.
TEST(NearestClearSpot, ARangeNarrowerThanTheBoxIsItsMiddle) {
  const Vec2 spot = nearestClearSpot({0.0f, 0.0f}, kHalf, box(600.0f, 10.0f, 400.0f, 490.0f), {});
  EXPECT_FLOAT_EQ(spot.x, 500.0f);
}

}  // namespace
}  // namespace bd::testing

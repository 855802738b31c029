/*
 * Runs MissionWayPoint in a small scene and checks where it puts a marker and a distance label for
 * a target car, and when the marker is shown. Each test calls start with a car position; placement
 * and text are checked after a frame, while visibility is settled on enabling. Positions are in
 * pixels, with y growing upwards from the bottom of the screen. The cases cover a car in view, off
 * screen, behind the camera and at the camera's own place, then a screen of no size and a marker
 * too wide to fit.
 */
#include <cmath>

#include "../game_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widgets.h"
#include "game/hud/mission_way_point.h"
#include "game/missions/race_manager.h"

namespace bd::testing {
namespace {

using game::MissionWayPoint;

constexpr int kScreenW = 1280;
constexpr int kScreenH = 720;
constexpr float kHalfW = 80.0f;  // the default widget is 160 x 48
constexpr float kHalfH = 24.0f;
constexpr float kLabelH = 48.0f;

// A camera at the origin looking along +z carries the marker, so the viewer is the camera.
class MissionWayPointTest : public GameFixture {
 protected:
  // Each call replaces the engine and its scene, so nothing taken from an earlier scene may be
  // used after it; the builder refills the member pointers. The builder captures its arguments by
  // value because it is moved into the scene list, which the engine takes over.
  void start(Vec3 carAt, bool withRaceManager = true) {
    play([this, carAt, withRaceManager](Scene& s) {
      car = &s.create("Car");
      car->setPosition(carAt);
      GameObject& canvas = s.create("Canvas");
      canvas.add<ui::Canvas>();
      GameObject& marker = s.create("Marker", &canvas);
      image = &marker.add<ui::Image>();
      distance = &s.create("Metres", &canvas).add<ui::TextLabel>();
      GameObject& viewer = s.create("Viewer");
      camera = &viewer.add<render::Camera>();
      wayPoint = &viewer.add<MissionWayPoint>();
      wayPoint->img = image;
      wayPoint->metr = distance;
      wayPoint->target = car;
      // The race manager's car replaces the way point's target, so a test of the scene's own
      // target has to leave the manager out.
      if (withRaceManager) {
        s.create("Races").add<game::RaceManager>().myCar = car;
      }
    });
    engine->setScreenSize(kScreenW, kScreenH);
  }
  Vec2 markerAt() const { return image->layout.offset; }

  GameObject* car = nullptr;
  ui::Image* image = nullptr;
  ui::TextLabel* distance = nullptr;
  render::Camera* camera = nullptr;
  MissionWayPoint* wayPoint = nullptr;
};

// Whole metres decide: 20.9 counts as 20 and stays hidden, 21.0 is shown. The test runs no frame,
// so the choice must already be made when the scene starts.
TEST_F(MissionWayPointTest, ShowsTheMarkerFromTwentyOneWholeMetresOnWhenEnabled) {
  struct Case {
    float metres;
    bool shown;
  };
  for (const Case& c : {Case{20.9f, false}, Case{21.0f, true}, Case{5.0f, false}}) {
    SCOPED_TRACE(c.metres);
    start(Vec3(0.0f, 0.0f, c.metres));
    EXPECT_EQ(image->gameObject().activeSelf(), c.shown);
  }
}

TEST_F(MissionWayPointTest, VisibilityIsDecidedOnlyWhenEnabled) {
  start(Vec3(0.0f, 0.0f, 50.0f));
  // At 5 m a newly enabled way point hides its marker, yet the frames below leave it showing. Only
  // switching the component off and on applies the rule to the new distance.
  car->setPosition(Vec3(0.0f, 0.0f, 5.0f));
  frames(2);
  EXPECT_TRUE(image->gameObject().activeSelf());
  wayPoint->setEnabled(false);
  wayPoint->setEnabled(true);
  EXPECT_FALSE(image->gameObject().activeSelf());
}

TEST_F(MissionWayPointTest, PinsTheMarkerInsideTheScreenInFront) {
  struct Case {
    const char* where;
    Vec3 carAt;
    Vec2 expected;
  };
  const float centreX = kScreenW / 2.0f;
  const float centreY = kScreenH / 2.0f;
  // In view, the marker stands with its distance under it on the car's top (here its origin).
  const float overTheCar = centreY + kLabelH + kHalfH;
  // A car at height 0 projects to y 360. The label fills 360 to 408 and the marker's centre is 24
  // higher, at 432. Off to a side only x is pinned, to 80 or 1280 - 80 = 1200; off the top, y is
  // 720 - 24 = 696.
  for (const Case& c : {
           Case{"centre", {0.0f, 0.0f, 50.0f}, {centreX, overTheCar}},
           Case{"off left", {-500.0f, 0.0f, 10.0f}, {kHalfW, overTheCar}},
           Case{"off right", {500.0f, 0.0f, 10.0f}, {kScreenW - kHalfW, overTheCar}},
           Case{"off top", {0.0f, 500.0f, 10.0f}, {centreX, kScreenH - kHalfH}},
           Case{"off bottom", {0.0f, -500.0f, 10.0f}, {centreX, kHalfH}},
       }) {
    SCOPED_TRACE(c.where);
    start(c.carAt);
    frames(1);
    EXPECT_NEAR(markerAt().x, c.expected.x, 0.01f);
    EXPECT_NEAR(markerAt().y, c.expected.y, 0.01f);
  }
}

// The distance is read beside the marker: under it, or over it when the marker is pinned to the
// bottom edge and there is no room below.
TEST_F(MissionWayPointTest, TheDistanceGoesWithTheMarker) {
  for (const auto& [carAt, below] :
       {std::pair{Vec3{0.0f, 0.0f, 50.0f}, true}, std::pair{Vec3{0.0f, -500.0f, 10.0f}, false}}) {
    start(carAt);
    frames(1);
    // Centre to centre, the gap is 24 + 48 / 2 = 48. In view the marker is at 432 with the label
    // at 384; at the bottom edge they are at 24 and 72.
    const float gap = kHalfH + 0.5f * distance->layout.size.y;
    EXPECT_NEAR(distance->layout.offset.x, markerAt().x, 0.01f);
    EXPECT_NEAR(distance->layout.offset.y, markerAt().y + (below ? -gap : gap), 0.01f);
  }
}

// The marker is read over the car without hiding it: the distance's bottom is at the car's top.
TEST_F(MissionWayPointTest, StandsOverTheCarsTopNotOnIt) {
  start(Vec3(0.0f, 0.0f, 30.0f));
  GameObject& body = scene().create("Body", car);
  // The body is 1.6 tall and centred 0.8 above the car's origin, so its top is at 0.8 + 0.8 = 1.6,
  // the height projected below.
  body.setLocalPosition(Vec3(0.0f, 0.8f, 0.0f));
  body.add<render::MeshRenderer>().size = Vec3(2.0f, 1.6f, 4.0f);
  frames(1);
  const float carTop =
      camera->worldToScreen(car->position() + Vec3(0.0f, 1.6f, 0.0f), kScreenW, kScreenH).y;
  const ui::Rect label = distance->screenRect(kScreenW, kScreenH);
  EXPECT_NEAR(label.min.y, carTop, 0.01f);
  EXPECT_GT(image->screenRect(kScreenW, kScreenH).min.y, label.max.y - 0.01f);
}

// A widget where the pinned marker would go pushes it along the edge, clear of the widget.
TEST_F(MissionWayPointTest, APinnedMarkerKeepsClearOfTheWidgetsShown) {
  struct Case {
    const char* where;
    Vec3 carAt;
    Vec2 button;  // the centre of a 200 x 200 button on the marker's edge
  };
  // Each button covers the place the marker would take alone. On the left it spans x 0 to 200 and
  // y 260 to 460, where the marker would fill x 0 to 160 and y 408 to 456.
  for (const Case& c : {
           Case{"left", {-500.0f, 0.0f, 10.0f}, {100.0f, kScreenH / 2.0f}},
           Case{"right", {500.0f, 0.0f, 10.0f}, {kScreenW - 100.0f, kScreenH / 2.0f}},
           Case{"top", {0.0f, 500.0f, 10.0f}, {kScreenW / 2.0f, kScreenH - 100.0f}},
           Case{"bottom", {0.0f, -500.0f, 10.0f}, {kScreenW / 2.0f, 100.0f}},
       }) {
    SCOPED_TRACE(c.where);
    start(c.carAt);
    auto& button = scene().create("Button", image->gameObject().parent()).add<ui::Button>();
    button.layout = {Vec2(0.0f), c.button, Vec2(200.0f)};
    frames(1);
    const ui::Rect taken = button.screenRect(kScreenW, kScreenH);
    for (const ui::Widget* part :
         {static_cast<ui::Widget*>(image), static_cast<ui::Widget*>(distance)}) {
      const ui::Rect r = part->screenRect(kScreenW, kScreenH);
      // Touching edges are no overlap; the 0.01 on each side absorbs float rounding.
      const bool overlaps = r.min.x < taken.max.x - 0.01f && r.max.x > taken.min.x + 0.01f &&
                            r.min.y < taken.max.y - 0.01f && r.max.y > taken.min.y + 0.01f;
      EXPECT_FALSE(overlaps);
      EXPECT_GE(r.min.x, -0.01f);
      EXPECT_GE(r.min.y, -0.01f);
      EXPECT_LE(r.max.x, kScreenW + 0.01f);
      EXPECT_LE(r.max.y, kScreenH + 0.01f);
    }
    // Still on its edge.
    const ui::Rect marker = image->screenRect(kScreenW, kScreenH);
    const bool onItsEdge = marker.min.x < 81.0f || marker.max.x > kScreenW - 81.0f ||
                           marker.min.y < 1.0f || marker.max.y > kScreenH - 1.0f;
    EXPECT_TRUE(onItsEdge) << marker.min.x << ", " << marker.min.y;
  }
}

// A menu's veil drawn over the marker leaves it placed by the interface under the veil: the
// menu's own buttons do not push it about.
TEST_F(MissionWayPointTest, AVeilOverTheMarkerLeavesItWhereTheInterfaceUnderItPutsIt) {
  start({-500.0f, 0.0f, 10.0f});
  frames(1);
  const Vec2 alone = markerAt();
  GameObject& menu = scene().create("Menu");
  menu.add<ui::Canvas>().sortOrder = 10;
  menu.add<ui::Image>().layout.fillScreen = true;
  auto& menuButton = scene().create("MenuButton", &menu).add<ui::Button>();
  // Centred on the marker and 300 each way, this button would force it to move if it counted as
  // taken, so an unchanged position shows that it does not.
  menuButton.layout = {Vec2(0.0f), alone, Vec2(300.0f)};
  frames(1);
  EXPECT_EQ(markerAt(), alone);
}

TEST_F(MissionWayPointTest, ACarBehindGoesToTheEdgeOppositeItsProjection) {
  int projectedLeft = 0;
  for (const float side : {-2.0f, 2.0f}) {
    SCOPED_TRACE(side);
    start(Vec3(side, 0.0f, -50.0f));
    // Projection mirrors a point behind the camera, so the side is read from the camera instead of
    // from the sign of the car's x. Projected left of 640, the marker must go to x 1200, otherwise
    // to 80.
    const float projectedX = camera->worldToScreen(car->position(), kScreenW, kScreenH).x;
    const bool leftOfCentre = projectedX < kScreenW / 2;
    projectedLeft += leftOfCentre ? 1 : 0;
    frames(1);
    EXPECT_FLOAT_EQ(markerAt().x, leftOfCentre ? kScreenW - kHalfW : kHalfW);
    EXPECT_GE(markerAt().y, kHalfH);
    EXPECT_LE(markerAt().y, kScreenH - kHalfH);
  }
  EXPECT_EQ(projectedLeft, 1) << "one case each side of the centre";
}

// Fractions are dropped, not rounded: 123.7 gives 123m. The text is written even at 0.99 m, where
// the marker is hidden, as the component sits on the viewer and not on the marker.
TEST_F(MissionWayPointTest, WritesWholeMetresFollowedByM) {
  struct Case {
    float metres;
    const char* text;
  };
  for (const Case& c : {Case{0.99f, "0m"}, Case{21.0f, "21m"}, Case{123.7f, "123m"}}) {
    SCOPED_TRACE(c.text);
    start(Vec3(0.0f, 0.0f, c.metres));
    frames(1);
    EXPECT_EQ(distance->text, c.text);
  }
}

TEST_F(MissionWayPointTest, FollowsTheRaceManagersCarEveryFrame) {
  start(Vec3(0.0f, 0.0f, 30.0f));
  GameObject& other = scene().create("Other");
  other.setPosition(Vec3(0.0f, 0.0f, 77.0f));
  // The next frame puts the race manager's car back as the target, so the label reads 30m and not
  // 77m.
  wayPoint->target = &other;
  frames(1);
  EXPECT_EQ(wayPoint->target.get(), car);
  EXPECT_EQ(distance->text, "30m");
  car->setPosition(Vec3(0.0f, 0.0f, 44.5f));
  frames(1);
  EXPECT_EQ(distance->text, "44m");
}

TEST_F(MissionWayPointTest, WithoutARaceManagerKeepsTheSceneTarget) {
  start(Vec3(0.0f, 0.0f, 30.0f), false);
  frames(1);
  EXPECT_EQ(wayPoint->target.get(), car);
  EXPECT_EQ(distance->text, "30m");
}

// Car and camera are both at the origin, so the projection has no depth to divide by; the offset
// must still come out as finite numbers.
TEST_F(MissionWayPointTest, ACarAtTheViewersPlaceLeavesTheMarkerOnScreen) {
  start(Vec3(0.0f));
  frames(1);
  EXPECT_TRUE(std::isfinite(markerAt().x));
  EXPECT_TRUE(std::isfinite(markerAt().y));
  EXPECT_EQ(distance->text, "0m");
}

// Without a screen area the marker keeps its last offset, while the distance is still rewritten,
// here to 60m.
TEST_F(MissionWayPointTest, AZeroSizeScreenKeepsTheMarkerWhereItWas) {
  start(Vec3(0.0f, 0.0f, 50.0f));
  frames(1);
  const Vec2 before = markerAt();
  engine->setScreenSize(0, 0);
  car->setPosition(Vec3(0.0f, 0.0f, 60.0f));
  frames(1);
  EXPECT_EQ(markerAt(), before);
  EXPECT_EQ(distance->text, "60m");
}

// Half of 2000 is 1000, so the centre would have to be at least 1000 and at most 1280 - 1000 =
// 280. No x fits both, and the middle, 640, is taken.
TEST_F(MissionWayPointTest, AMarkerWiderThanTheScreenIsCentred) {
  start(Vec3(-500.0f, 0.0f, 10.0f));
  image->layout.size = Vec2(2000.0f, 48.0f);
  frames(1);
  EXPECT_FLOAT_EQ(markerAt().x, kScreenW / 2.0f);
}

}  // namespace
}  // namespace bd::testing

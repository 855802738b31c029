/*
 * Covers three separate parts of the menus: a background that changes its picture, a car that
 * glides to its place and a switch between two scenes. Each test builds its scene, runs a known
 * number of frames and reads the result from the objects.
 */
#include <set>

#include "../support/fresh_run.h"
#include "game/front_end/back_graund_sc.h"
#include "game/front_end/menu_car.h"
#include "game/front_end/scene_ui.h"
#include "game_fixture.h"

namespace bd::testing {
namespace {

using game::BackGraundSC;

class BackgroundTest : public GameFixture {
 protected:
  void build(std::vector<std::string> sprites) {
    play([this, sprites](Scene& s) {
      picture = &s.create("Background").add<ui::Image>();
      // A name that is in none of the lists, so a picture left alone can be told from a picked
      // one.
      picture->sprite = "none";
      auto& changer = s.create("Changer").add<BackGraundSC>();
      changer.bgs = sprites;
      changer.bg = picture;
    });
  }
  ui::Image* picture = nullptr;
};

TEST_F(BackgroundTest, PicksEveryPictureOfItsListOverTime) {
  build({"a", "b", "c"});
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    // 421 frames are one more than seven seconds at 60 frames a second.
    frames(7 * 60 + 1);
    seen.insert(picture->sprite);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(BackgroundTest, OnePictureNeverVisiblyChanges) {
  build({"only"});
  frames(1);
  // The first picture is set in the first frame, without waiting for an interval to pass.
  EXPECT_EQ(picture->sprite, "only");
  frames(60 * 30);
  EXPECT_EQ(picture->sprite, "only");
}

TEST_F(BackgroundTest, AnEmptyListLeavesThePictureAlone) {
  build({});
  frames(60 * 8);
  EXPECT_EQ(picture->sprite, "none");
}

TEST_F(BackgroundTest, SameSeedSamePictures) {
  bd::testing::expectTheSameInAFreshRun([this] {
    // The scene is built inside the function so that each run starts from its beginning. The ten
    // picks joined into one string let the order be compared, not just the set.
    build({"a", "b", "c", "d", "e"});
    std::string order;
    for (int i = 0; i < 10; ++i) {
      frames(7 * 60 + 1);
      order += picture->sprite;
    }
    return order;
  });
}

class MenuCarTest : public GameFixture {
 protected:
  Vec3 positionAfterOneSecond(int framesPerSecond) {
    GameObject* car = nullptr;
    play([&car](Scene& s) {
      car = &s.create("Car");
      car->setPosition({-10.0f, 0.0f, 5.0f});
      car->add<game::MenuCar>().finalPos = {0.0f, 0.0f, 5.0f};
    });
    // n frames of 1/n second add up to one second at any rate.
    frames(framesPerSecond, 1.0f / static_cast<float>(framesPerSecond));
    return car->position();
  }
};

TEST_F(MenuCarTest, EasesTowardsItsFinalPlaceAtAnyFrameRate) {
  const Vec3 at30 = positionAfterOneSecond(30);
  const Vec3 at120 = positionAfterOneSecond(120);
  EXPECT_GT(at30.x, -10.0f);
  EXPECT_LT(at30.x, 0.0f);
  // Moving a fixed share of the remaining way in each frame would carry the car further in 120
  // frames than in 30, so the easing has to depend on the frame time.
  EXPECT_NEAR(at30.x, at120.x, 1e-3f);
  EXPECT_FLOAT_EQ(at30.z, 5.0f);
}

TEST_F(GameFixture, SceneUiSwitchesBetweenTheFirstTwoScenes) {
  game::SceneUI* switcher = nullptr;
  play([&switcher](Scene& s) { switcher = &s.create("Switch").add<game::SceneUI>(); });
  switcher->SwitchScene();
  // The switch only asks for the scene; the next frame loads it, going from index 0 to 1.
  frames(1);
  EXPECT_EQ(scene().index(), 1);
}

}  // namespace
}  // namespace bd::testing

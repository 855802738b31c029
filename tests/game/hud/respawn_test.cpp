/*
 * Steps scenes frame by frame to check two countdowns that bring taken pickups back: one serves a
 * single pickup and restarts at 30 seconds, the other is shared by three and restarts at 300. Each
 * test calls build first, which plays a scene and points the fixture's raw pointers at its
 * objects, then lets time pass with frames and reads the countdown and the pickups' active flags.
 */
#include "../game_fixture.h"
#include "game/hud/can_icon.h"
#include "game/hud/save_icons.h"

namespace bd::testing {
namespace {

using game::CanIcon;
using game::SaveIcons;

constexpr float kRespawnEighth = 0.125f;  // adds up without rounding

class SaveIconsTest : public GameFixture {
 protected:
  void build(float startCountdown, bool pickupPresent) {
    play([=, this](Scene& s) {
      pickup = &s.create("SaveIcon");
      pickup->setActive(pickupPresent);
      respawn = &s.create("SaveRespawn").add<SaveIcons>();
      respawn->saveIcons = pickup;
      respawn->geriSayim = startCountdown;
    });
  }
  GameObject* pickup = nullptr;
  SaveIcons* respawn = nullptr;
};

TEST_F(SaveIconsTest, TheCountdownStandsStillWhileThePickupIsThere) {
  build(5.0f, true);
  frames(100, kRespawnEighth);
  EXPECT_EQ(respawn->geriSayim, 5.0f);
  EXPECT_TRUE(pickup->activeSelf());
}

TEST_F(SaveIconsTest, ATakenPickupComesBackAfterTheStartValueThenEvery30Seconds) {
  build(1.0f, false);
  // Seven frames take 0.875 off the start value of 1 and leave 0.125; the eighth reaches exactly
  // 0, which is enough to bring the pickup back.
  frames(7, kRespawnEighth);
  EXPECT_FALSE(pickup->activeSelf());
  frames(1, kRespawnEighth);
  EXPECT_TRUE(pickup->activeSelf());
  EXPECT_EQ(respawn->geriSayim, 30.0f);

  pickup->setActive(false);  // the player takes it
  // 239 frames are 29.875 s, one frame short of the 30 s restart value.
  frames(239, kRespawnEighth);
  EXPECT_FALSE(pickup->activeSelf());
  frames(1, kRespawnEighth);
  EXPECT_TRUE(pickup->activeSelf());
}

TEST_F(SaveIconsTest, AStartValueOfZeroSetsThirtyOnTheFirstFrameEvenWithThePickupThere) {
  build(0.0f, true);
  // The restart at 0 does not depend on the pickup being gone; only the running down does.
  frames(1);
  EXPECT_TRUE(pickup->activeSelf());
  EXPECT_EQ(respawn->geriSayim, 30.0f);
}

TEST_F(SaveIconsTest, AnUnsetPickupIsHarmless) {
  build(0.0f, true);
  // Unset after build, so the countdown finds no pickup on its first frame. It stays at 0 instead
  // of restarting at 30, so the whole turn is skipped.
  respawn->saveIcons = nullptr;
  frames(10);
  EXPECT_EQ(respawn->geriSayim, 0.0f);
}

class CanIconTest : public GameFixture {
 protected:
  void build(float startCountdown, bool first, bool second, bool third) {
    play([=, this](Scene& s) {
      respawn = &s.create("LifeRespawn").add<CanIcon>();
      respawn->geriSayim = startCountdown;
      const bool present[3] = {first, second, third};
      // Pointers to the three separate fields let one loop fill them; their order is the order in
      // which the pickups take their turns.
      Ref<GameObject>* slots[3] = {&respawn->canIconlar1, &respawn->canIconlar2,
                                   &respawn->canIconlar3};
      for (int i = 0; i < 3; ++i) {
        pickups[i] = &s.create("Life" + std::to_string(i + 1));
        pickups[i]->setActive(present[i]);
        *slots[i] = pickups[i];
      }
    });
  }
  int present() const {
    int count = 0;
    for (GameObject* p : pickups) {
      count += p->activeSelf() ? 1 : 0;
    }
    return count;
  }
  CanIcon* respawn = nullptr;
  GameObject* pickups[3] = {};
};

TEST_F(CanIconTest, TheSharedCountdownRunsOncePerMissingPickup) {
  struct Case {
    bool first, second, third;
    float leftAfterOneSecond;
  };
  // Each missing pickup takes the frame's time off the same countdown, so one second costs 1, 2 or
  // 3: with two gone, 10 becomes 8.
  const Case cases[] = {{true, true, true, 10.0f},
                        {false, true, true, 9.0f},
                        {true, false, false, 8.0f},
                        {false, false, false, 7.0f}};
  for (const Case& c : cases) {
    build(10.0f, c.first, c.second, c.third);
    frames(8, kRespawnEighth);
    EXPECT_EQ(respawn->geriSayim, c.leftAfterOneSecond) << c.first << c.second << c.third;
  }
}

TEST_F(CanIconTest, AStartValueOfZeroBringsAllThreeBackOnTheFirstFrame) {
  build(0.0f, false, false, false);
  frames(1);
  // All three can return in one frame only because the restart at 300 waits until the third turn
  // is over.
  EXPECT_EQ(present(), 3);
  EXPECT_EQ(respawn->geriSayim, 300.0f);
}

TEST_F(CanIconTest, PickupsWhoseTurnCameBeforeTheCountdownRanOutWaitForTheNextRound) {
  // All three gone with a quarter second left: the first two turns take it to exactly 0, so
  // the second and third come back and the first, counted while it was still above 0, does not.
  build(0.25f, false, false, false);
  frames(1, kRespawnEighth);
  EXPECT_FALSE(pickups[0]->activeSelf());
  EXPECT_TRUE(pickups[1]->activeSelf());
  EXPECT_TRUE(pickups[2]->activeSelf());
  EXPECT_EQ(respawn->geriSayim, 300.0f);

  frames(2399, kRespawnEighth);  // 300 s with only the first gone
  EXPECT_FALSE(pickups[0]->activeSelf());
  frames(1, kRespawnEighth);
  EXPECT_TRUE(pickups[0]->activeSelf());
  EXPECT_EQ(respawn->geriSayim, 300.0f);
}

TEST_F(CanIconTest, UnsetPickupsAreSkipped) {
  build(1.0f, true, false, true);
  // If an unset slot counted as missing, the countdown would run faster and would no longer stand
  // at exactly 300 after the eighth frame.
  respawn->canIconlar1 = nullptr;
  respawn->canIconlar3 = nullptr;
  frames(8, kRespawnEighth);
  EXPECT_TRUE(pickups[1]->activeSelf());
  EXPECT_EQ(respawn->geriSayim, 300.0f);
}

}  // namespace
}  // namespace bd::testing

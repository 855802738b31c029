#include "game/hud/turn_phone_notice.h"
#include "../game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/widgets.h"
#include "scenes/turn_phone.h"

namespace bd::testing {
namespace {

class TurnPhoneNoticeTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) { watcher = &scenes::addTurnPhoneNotice(s); });
    frames(1);
  }
  GameObject& notice() { return *watcher->notice; }
  float& timeScale() { return engine->clock().timeScale; }
  void turnUpright() { engine->setScreenSize(390, 844); }
  void turnBack() { engine->setScreenSize(844, 390); }

  game::TurnPhoneNotice* watcher = nullptr;
};

TEST_F(TurnPhoneNoticeTest, HiddenOnAWideScreen) {
  frames(2);
  EXPECT_FALSE(notice().activeSelf());
  EXPECT_EQ(timeScale(), 1.0f);
}

// The game stops under the notice and goes on as it was: playing, paused by the player, slowed.
TEST_F(TurnPhoneNoticeTest, StopsTheGameAndGivesBackItsTimeScale) {
  for (const float before : {1.0f, 0.0f, 0.5f}) {
    timeScale() = before;
    turnUpright();
    frames(3);
    EXPECT_TRUE(notice().activeSelf()) << before;
    EXPECT_EQ(timeScale(), 0.0f) << before;
    turnBack();
    frames(1);
    EXPECT_FALSE(notice().activeSelf()) << before;
    EXPECT_EQ(timeScale(), before);
  }
}

TEST_F(TurnPhoneNoticeTest, GameTimeStandsStillWhileUpright) {
  turnUpright();
  frames(1);
  const double at = engine->clock().time;
  frames(30);
  EXPECT_EQ(engine->clock().time, at);
}

// The player's own pause ended by something else while the notice is up (an ad that closes):
// the game goes on at that scale once the screen turns back, not at the one before.
TEST_F(TurnPhoneNoticeTest, KeepsATimeScaleSetWhileUpright) {
  timeScale() = 0.0f;
  turnUpright();
  frames(2);
  timeScale() = 1.0f;
  frames(2);
  EXPECT_EQ(timeScale(), 0.0f);
  turnBack();
  frames(1);
  EXPECT_EQ(timeScale(), 1.0f);
}

// A scene that goes while the notice is up does not leave the next one stopped for good.
TEST_F(TurnPhoneNoticeTest, GivesTheTimeScaleBackWhenItGoes) {
  turnUpright();
  frames(2);
  watcher->setEnabled(false);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(notice().activeSelf());
}

// Taps on the notice stop there: nothing beneath it is pressed.
TEST_F(TurnPhoneNoticeTest, CatchesTapsAnywhere) {
  turnUpright();
  frames(1);
  for (const Vec2 at : {Vec2(1.0f, 1.0f), Vec2(195.0f, 422.0f), Vec2(389.0f, 843.0f)}) {
    const ui::Button* hit = ui::UiSystem::buttonAt(scene(), at, 390, 844);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->gameObject(), &notice());
  }
}

}  // namespace
}  // namespace bd::testing

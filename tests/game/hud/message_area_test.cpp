#include "game/hud/message_area.h"
#include "../game_fixture.h"
#include "engine/ui/widgets.h"

namespace bd::testing {
namespace {

using game::MessageArea;

// An area with a message its rule shows once (3 s), one its rule shows again every frame (2 s),
// and the plate behind them, on a 1280x720 screen.
class MessageAreaTest : public GameFixture {
 protected:
  void SetUp() override {
    play([this](Scene& s) {
      GameObject& canvas = s.create("Canvas");
      canvas.add<ui::Canvas>();
      GameObject& object = s.create("MessageArea", &canvas);
      plate = &object.add<ui::Image>();
      once = &label(s, object, "Once", "Not enough money!");
      held = &label(s, object, "Held", "Come here with your car to start.");
      area = &object.add<MessageArea>();
      area->messages = {once, held};
      area->lifetimes = {3.0f, 2.0f};
      area->heldByRule = {false, true};
      area->follows = {-1, -1};
      area->backdrop = plate;
    });
  }
  static ui::TextLabel& label(Scene& s, GameObject& parent, const char* name, const char* text) {
    GameObject& object = s.create(name, &parent);
    object.setActive(false);
    auto& label = object.add<ui::TextLabel>();
    label.text = text;
    return label;
  }
  ui::Rect rectOf(const ui::Widget& w) const {
    return w.screenRect(engine->screenWidth(), engine->screenHeight());
  }
  void wait(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  ui::Image* plate = nullptr;
  ui::TextLabel* once = nullptr;
  ui::TextLabel* held = nullptr;
  MessageArea* area = nullptr;
};

TEST_F(MessageAreaTest, AMessageShownOnceIsHiddenAsItsRuleWouldHideIt) {
  once->gameObject().setActive(true);
  wait(2.9f);
  EXPECT_TRUE(once->gameObject().activeSelf());
  EXPECT_EQ(area->onScreen(), "Not enough money!");
  wait(0.2f);
  EXPECT_FALSE(once->gameObject().activeSelf());
  EXPECT_EQ(area->onScreen(), "");
  EXPECT_FALSE(plate->enabled());
  // Shown again, it is a new message with its whole time.
  once->gameObject().setActive(true);
  wait(2.9f);
  EXPECT_TRUE(once->visible());
}

TEST_F(MessageAreaTest, AMessageItsRuleHoldsStaysShownByTheRuleButUndrawnUntilLetGo) {
  held->gameObject().setActive(true);
  for (int frame = 0; frame < 150; ++frame) {
    held->gameObject().setActive(true);  // the rule, every frame
    frames(1);
  }
  EXPECT_TRUE(held->gameObject().activeSelf());
  EXPECT_FALSE(held->visible());
  held->gameObject().setActive(false);
  frames(1);
  held->gameObject().setActive(true);
  frames(1);
  EXPECT_TRUE(held->visible());
}

// The second line hangs under the first, both on the plate, under the top of the screen and as
// wide as the screen leaves between its corners' widgets.
TEST_F(MessageAreaTest, LinesStackUnderEachOtherOnThePlate) {
  held->gameObject().setActive(true);
  frames(1);
  once->gameObject().setActive(true);
  frames(1);
  const ui::Rect first = rectOf(*held);
  const ui::Rect second = rectOf(*once);
  EXPECT_LE(second.max.y, first.min.y + 0.01f);
  EXPECT_NEAR(first.max.y, 720.0f + area->top, 0.01f);
  const ui::Rect back = rectOf(*plate);
  EXPECT_GE(back.min.x, area->sideClearance - 0.01f);
  EXPECT_LE(back.max.x, 1280.0f - area->sideClearance + 0.01f);
  for (const ui::Rect& line : {first, second}) {
    EXPECT_LE(back.min.x, line.min.x);
    EXPECT_GE(back.max.x, line.max.x);
    EXPECT_LE(back.min.y, line.min.y + 0.01f);
    EXPECT_GE(back.max.y, line.max.y - 0.01f);
  }
  engine->setScreenSize(1000, 720);
  frames(1);
  const float unit = 1.0f;
  const float wide = 1000.0f - 2.0f * area->sideClearance - area->plateMargin;
  EXPECT_NEAR(rectOf(*held).max.x - rectOf(*held).min.x, wide * unit, 0.01f);
  // Narrower, the longer message needs one more row.
  EXPECT_GT(rectOf(*held).max.y - rectOf(*held).min.y, area->lineHeight * unit + 0.01f);
}

}  // namespace
}  // namespace bd::testing

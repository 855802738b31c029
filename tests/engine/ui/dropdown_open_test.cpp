/*
 * Drives a dropdown through the engine with simulated taps and checks when its list opens, closes
 * and picks. Taps go into the input queue, frames are run to deliver them, and the tests then ask
 * the UI system which dropdown is open and look at the values noted in `picked`. Screen y grows
 * upwards here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/engine_fixture.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace bd::ui {
namespace {

// A dropdown 200 x 40 at (640, 400) on the engine's 1280 x 720 screen, options listed below it.
class DropdownOpening : public core_test::EngineTest {
 protected:
  void SetUp() override {
    startWith([](Scene&) {});
    list = &scene().create("languages").add<Dropdown>();
    list->layout.anchor = Vec2(0.0f);
    list->layout.offset = {640, 400};
    list->layout.size = {200, 40};
    list->options = {"en", "tr", "az"};
    list->onValueChanged.add([this](int v) { picked.push_back(v); });
  }
  void tap(Vec2 at) {
    engine->input().queueTap(at);
    // A queued tap is down in one frame and up in the next, so it takes two frames to become a
    // click.
    frames(2);
  }
  Dropdown* open() { return engine->ui().openDropdown(); }

  Dropdown* list = nullptr;
  std::vector<int> picked;
};

constexpr Vec2 kBox{640, 400};
constexpr Vec2 kSecondOption{640, 320};  // rows of 40 below the box: 340..380, 300..340, ...

TEST_F(DropdownOpening, ClickOpensAndAClickOnAnOptionPicksItAndCloses) {
  tap(kBox);
  EXPECT_EQ(open(), list);
  EXPECT_EQ(list->optionAt(kSecondOption, 1280, 720), 1);
  tap(kSecondOption);
  EXPECT_EQ(open(), nullptr);
  EXPECT_EQ(list->value(), 1);
  EXPECT_EQ(picked, (std::vector<int>{1}));
}

TEST_F(DropdownOpening, ClickElsewhereClosesWithoutReachingWhatIsBeneath) {
  Button& beneath = scene().create("beneath").add<Button>();
  // The button's anchor puts it at 0.2 * 1280 = 256 and 0.5 * 720 = 360, where `onButton` taps.
  beneath.layout.anchor = {0.2f, 0.5f};
  int clicks = 0;
  beneath.onClick.bind("count", nullptr, [&] { ++clicks; });
  const Vec2 onButton{256, 360};
  tap(kBox);
  tap(onButton);
  EXPECT_EQ(open(), nullptr);
  EXPECT_EQ(clicks, 0) << "the click that closes the list goes no further";
  tap(onButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(picked.empty());
}

TEST_F(DropdownOpening, ClickOnTheBoxOfAnOpenListClosesItAndHidingCloses) {
  tap(kBox);
  tap(kBox);
  EXPECT_EQ(open(), nullptr);
  tap(kBox);
  list->gameObject().setActive(false);
  EXPECT_EQ(open(), nullptr) << "a hidden list is not open";
  EXPECT_TRUE(picked.empty());
}

TEST_F(DropdownOpening, ListThatWouldLeaveTheScreenOpensUpwards) {
  // The box now spans y = 40 to 80, and three rows of 40 below it would end at -80. Opened
  // upwards, the first row starts at 80 and the third ends at 80 + 3 * 40 = 200.
  list->layout.offset = {640, 60};
  const Rect first = list->optionRect(0, 1280, 720);
  EXPECT_EQ(first.min.y, 80.0f);
  EXPECT_EQ(list->optionRect(2, 1280, 720).max.y, 200.0f);
}

TEST_F(DropdownOpening, OptionPressedButLetGoElsewhereIsNotPicked) {
  tap(kBox);
  engine->input().pointerDown(1, kSecondOption);
  // Press and release need a frame of their own, so the list sees the press on the second row
  // before the pointer moves away.
  frames(1);
  engine->input().pointerUp(1, {640, 290});  // the third row
  frames(1);
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(open(), list) << "still open, as a pick was not made";
}

}  // namespace
}  // namespace bd::ui

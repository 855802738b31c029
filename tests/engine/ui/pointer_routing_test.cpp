/*
 * Feeds pointer events to a running engine and checks which widget each finger reaches, reading
 * back the buttons, the slider and the look axes. Input is given first and takes effect when
 * frames runs, so the expectations come after the frames. Buttons made by the fixture append their
 * press, release and click to one shared list, which proves the order as well as the fact. Canvas
 * order, panels and their shades decide who wins where widgets overlap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/engine_fixture.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace bd::ui {
namespace {

using Strings = std::vector<std::string>;

// Fingers on the engine's 1280 x 720 screen.
class PointerRouting : public core_test::EngineTest {
 protected:
  void SetUp() override {
    startWith([](Scene&) {});
  }

  // The anchor is a fraction of the screen, so a pixel place is passed divided by 1280 x 720. The
  // callbacks write to this fixture's list, so the fixture has to outlive the button's last event.
  Button& button(const std::string& name, Vec2 anchor, GameObject* parent = nullptr) {
    Button& made = scene().create(name, parent).add<Button>();
    made.layout.anchor = anchor;
    made.onPress.bind("press", nullptr, [this, name] { events.push_back(name + ".press"); });
    made.onRelease.bind("release", nullptr, [this, name] { events.push_back(name + ".release"); });
    made.onClick.bind("click", nullptr, [this, name] { events.push_back(name + ".click"); });
    return made;
  }
  input::Input& input() { return engine->input(); }

  // Grows through a test unless it is cleared, so a later expectation lists the earlier events
  // too.
  Strings events;
};

constexpr Vec2 kGasAt{1100, 100};
constexpr Vec2 kLeftAt{100, 100};

// The gas gets the anchor 1100 / 1280 = 0.859 and 100 / 720 = 0.139, which puts its centre back on
// the pixel that finger 1 touches.
TEST_F(PointerRouting, TwoFingersHoldTwoButtonsAndEachLetsGoOfItsOwn) {
  Button& gas = button("gas", kGasAt / Vec2(1280, 720));
  Button& left = button("left", kLeftAt / Vec2(1280, 720));
  input().pointerDown(1, kGasAt);
  frames(1);
  input().pointerDown(2, kLeftAt);
  frames(1);
  EXPECT_TRUE(gas.held);
  EXPECT_TRUE(left.held);
  EXPECT_EQ(events, (Strings{"gas.press", "left.press"}));

  // Lifted 5 pixels from where it went down but still on the button, so the release is followed by
  // a click.
  input().pointerUp(2, kLeftAt + Vec2(5, 0));
  frames(1);
  EXPECT_TRUE(gas.held) << "the other finger still holds the gas";
  EXPECT_FALSE(left.held);
  // Slid off before lifting: released without a click.
  input().pointerMove(1, {640, 360});
  // The middle of the screen is off both buttons, which is why the gas adds only a release to the
  // list.
  input().pointerUp(1, {640, 360});
  frames(1);
  EXPECT_FALSE(gas.held);
  EXPECT_EQ(events,
            (Strings{"gas.press", "left.press", "left.release", "left.click", "gas.release"}));
}

// Both events arrive before a frame has run, so looking only at whether the finger is down at the
// frame would miss the tap.
TEST_F(PointerRouting, FingerDownAndUpWithinOneFrameStillClicks) {
  button("ok", {0.5f, 0.5f});
  input().pointerDown(4, {640, 360});
  input().pointerUp(4, {640, 360});
  frames(1);
  EXPECT_EQ(events, (Strings{"ok.press", "ok.release", "ok.click"}));
}

// The lower canvas and its button are created last, so scene order alone would favour them; sort
// order 5 against 1 has to decide.
TEST_F(PointerRouting, HigherCanvasCoversALowerOneWhateverTheSceneOrder) {
  GameObject& top = scene().create("top");
  top.add<Canvas>().sortOrder = 5;
  GameObject& bottom = scene().create("bottom");
  bottom.add<Canvas>().sortOrder = 1;
  Button& onTop = button("onTop", {0.5f, 0.5f}, &top);
  button("below", {0.5f, 0.5f}, &bottom);
  EXPECT_EQ(UiSystem::buttonAt(scene(), {640, 360}, 1280, 720), &onTop);
  input().queueTap({640, 360});
  frames(2);
  EXPECT_EQ(events, (Strings{"onTop.press", "onTop.release", "onTop.click"}));
}

// A panel over a menu button, with its own button and a button it shows switched off. Taps on
// the panel, and with a shade anywhere off the panel's own controls, press nothing behind.
TEST_F(PointerRouting, APanelCatchesTapsOnItselfAndOnItsShade) {
  // The two flags of the panel, then the events expected from a tap at four places. An empty list
  // means the tap was swallowed.
  struct Case {
    bool catches;
    bool dims;
    Strings onPanel, offPanel, onItsButton, onItsOffButton;
  };
  const Strings menu{"menu.press", "menu.release", "menu.click"};
  const Strings corner{"corner.press", "corner.release", "corner.click"};
  const Strings ok{"ok.press", "ok.release", "ok.click"};
  // With neither flag the panel lets taps through, even over its switched-off button. Catching
  // stops those on the panel but leaves the corner button alive; dimming stops the corner too. The
  // panel's own working button answers in every row.
  const Case cases[] = {
      {false, false, menu, corner, ok, menu},
      {true, false, {}, corner, ok, {}},
      {false, true, {}, {}, ok, {}},
      {true, true, {}, {}, ok, {}},
  };
  // At this screen height a unit is one pixel: the menu covers (340, 160) to (940, 560) and the
  // panel (440, 210) to (840, 510), so every tap on the panel also lies over the menu.
  button("menu", {0.5f, 0.5f}).layout.size = {600, 400};
  button("corner", {0.05f, 0.05f});
  GameObject& object = scene().create("panel");
  auto& panel = object.add<Image>();
  panel.layout.size = {400, 300};
  button("ok", {0.5f, 0.5f}, &object).layout.offset = {0, -100};
  Button& off = button("off", {0.5f, 0.5f}, &object);
  off.layout.offset = {0, 100};
  off.interactable = false;
  // Clears the list first, so the result holds the events of this tap alone.
  const auto tap = [&](Vec2 at) {
    events.clear();
    input().queueTap(at);
    frames(2);
    return events;
  };
  for (const Case& c : cases) {
    panel.catchesPointers = c.catches;
    panel.dimsBehind = c.dims;
    const std::string which =
        "catches " + std::to_string(c.catches) + " dims " + std::to_string(c.dims);
    EXPECT_EQ(tap({700, 330}), c.onPanel) << which;
    EXPECT_EQ(tap({64, 36}), c.offPanel) << which;
    EXPECT_EQ(tap({640, 260}), c.onItsButton) << which;
    EXPECT_EQ(tap({640, 460}), c.onItsOffButton) << which;
    EXPECT_EQ(UiSystem::caughtAt(scene(), {700, 330}, 1280, 720), c.catches || c.dims) << which;
  }
  // Both flags are still true from the last case, so being inactive is the only thing that lets
  // these taps through.
  object.setActive(false);
  EXPECT_EQ(tap({700, 330}), menu) << "a closed panel catches nothing";
  EXPECT_EQ(tap({64, 36}), corner);
}

// A panel on a canvas above the menu covers its buttons whatever comes later in the scene.
TEST_F(PointerRouting, APanelOnAHigherCanvasCoversLaterButtonsOfALowerOne) {
  GameObject& object = scene().create("panel");
  object.add<Canvas>().sortOrder = 10;
  object.add<Image>().dimsBehind = true;
  button("later", {0.05f, 0.05f});
  input().queueTap({64, 36});
  frames(2);
  EXPECT_TRUE(events.empty());
}

// The finger moves by (30, -20), which would turn the view had it gone down on empty space.
TEST_F(PointerRouting, ADragOnAPanelDoesNotLookAboutBehindIt) {
  scene().create("panel").add<Image>().dimsBehind = true;
  input().pointerDown(1, {100, 600});
  frames(1);
  input().pointerMove(1, {130, 580});
  frames(1);
  EXPECT_EQ(input().axis(input::kMouseX), 0.0f);
  EXPECT_EQ(input().axis(input::kMouseY), 0.0f);
}

// Finger 1 moves 60 to the right and finger 2 moves (30, -20). Only the second may count: adding
// both would give 90 on the x axis.
TEST_F(PointerRouting, DragFromAButtonDoesNotLookButADragFromEmptySpaceDoes) {
  button("fire", {0.5f, 0.5f});
  input().pointerDown(1, {640, 360});
  input().pointerDown(2, {100, 600});
  frames(1);
  input().pointerMove(1, {700, 360});
  input().pointerMove(2, {130, 580});
  frames(1);
  EXPECT_FLOAT_EQ(input().axis(input::kMouseX), 30.0f * input().lookScale());
  EXPECT_FLOAT_EQ(input().axis(input::kMouseY), -20.0f * input().lookScale());
}

// A press from code has to survive frames in which no finger is down, and its release gives no
// click.
TEST_F(PointerRouting, ScriptPressStillHoldsAndReleases) {
  Button& gas = button("gas", {0.9f, 0.1f});
  engine->ui().press(gas);
  frames(2);
  EXPECT_TRUE(gas.held) << "no pointer holds it, so no pointer lets go of it";
  engine->ui().release(gas);
  EXPECT_EQ(events, (Strings{"gas.press", "gas.release"}));
}

// The value is the finger's share of the track: (540 - 440) / 400 = 0.25, times 10 gives 2.5. Past
// the right end it stays at 10.
TEST_F(PointerRouting, SliderFollowsTheFingerAlongItsTrackAndStopsAtItsEnds) {
  auto& volume = scene().create("volume").add<Slider>();
  volume.layout = {{0, 0}, {640, 100}, {400, 40}, false};  // track from x 440 to 840
  volume.minValue = 0;
  volume.maxValue = 10;
  std::vector<float> seen;
  volume.onValueChanged.add([&](float v) { seen.push_back(v); });
  input().pointerDown(1, {540, 100});
  frames(1);
  EXPECT_FLOAT_EQ(volume.value(), 2.5f);
  input().pointerMove(1, {2000, 300});  // off the end, and off the slider
  frames(1);
  EXPECT_FLOAT_EQ(volume.value(), 10.0f);
  // The place of the lift counts as well: (740 - 440) / 400 = 0.75 gives 7.5 and a third
  // notification.
  input().pointerUp(1, {740, 100});
  frames(1);
  EXPECT_FLOAT_EQ(volume.value(), 7.5f);
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 10.0f, 7.5f}));
  EXPECT_EQ(input().axis(input::kMouseX), 0.0f) << "a finger on the slider does not look";
}

}  // namespace
}  // namespace bd::ui

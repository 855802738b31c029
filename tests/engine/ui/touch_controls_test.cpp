/*
 * Drives a joystick, a steering wheel and axis buttons with fingers and reads the result from the
 * input's named axes, as a game would. Each test places a control by pixel position, queues
 * pointer events and runs a frame, in which the held control writes its value to its axis. What a
 * control shows and what the axis holds can differ by a frame, so the number of frames stepped
 * before each check matters.
 */
#include "engine/ui/touch_controls.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/engine_fixture.h"
#include "engine/ui/ui_system.h"

namespace bd::ui {
namespace {

using input::kHorizontal;
using input::kVertical;

// On-screen controls on the engine's 1280 x 720 screen, fed by fingers frame by frame.
class TouchControls : public core_test::EngineTest {
 protected:
  void SetUp() override {
    startWith([](Scene&) {});
  }
  // With the anchor at zero the offset alone places the control, so centre is in plain screen
  // pixels.
  template <class T>
  T& control(Vec2 centre, Vec2 size) {
    T& made = scene().create("control").add<T>();
    made.layout.anchor = Vec2(0.0f);
    made.layout.offset = centre;
    made.layout.size = size;
    return made;
  }
  input::Input& input() { return engine->input(); }
  float horizontal() { return input().axis(kHorizontal); }
  float vertical() { return input().axis(kVertical); }
};

struct StickCase {
  const char* name;
  Vec2 dragTo;  // relative to the centre, pixels; the travel is 100
  Vec2 expected;
};

TEST_F(TouchControls, JoystickFeedsTheKnobOffsetOverItsTravel) {
  const Vec2 centre{200, 200};
  // The travel of 100 is half the width of 200, not half the height of 240.
  Joystick& stick = control<Joystick>(centre, {200, 240});
  // Inside the rim the offset is divided by 100, so (-30, -40) gives (-0.3, -0.4). Outside it the
  // direction is kept and the length cut to 1: (300, -300) becomes 0.7071 on each axis, not 1.
  const StickCase cases[] = {
      {"centre", {0, 0}, {0, 0}},
      {"half right", {50, 0}, {0.5f, 0}},
      {"down left", {-30, -40}, {-0.3f, -0.4f}},
      {"beyond the rim stops at it", {0, 300}, {0, 1}},
      {"diagonal beyond the rim", {300, -300}, {0.70710678f, -0.70710678f}},
  };
  // One finger stays down through all the cases, so each result must depend on its present
  // position and not on the path it took.
  input().pointerDown(1, centre);
  frames(1);
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.name);
    input().pointerMove(1, centre + c.dragTo);
    frames(1);
    EXPECT_NEAR(horizontal(), c.expected.x, 1e-5f);
    EXPECT_NEAR(vertical(), c.expected.y, 1e-5f);
    EXPECT_TRUE(stick.held);
  }
  // Lifting far outside the control still lets go of it, and the axes are back at zero within the
  // same frame.
  input().pointerUp(1, centre + Vec2(300, 0));
  frames(1);
  EXPECT_EQ(horizontal(), 0.0f);
  EXPECT_EQ(vertical(), 0.0f);
  EXPECT_EQ(stick.knob, Vec2(0.0f));
  EXPECT_FALSE(stick.held);
}

TEST_F(TouchControls, JoystickUsesItsOwnAxisNamesAndStopsFeedingWhenHidden) {
  Joystick& stick = control<Joystick>({200, 200}, {200, 200});
  stick.horizontalAxis = "PlaneX";
  stick.verticalAxis = "PlaneY";
  input().pointerDown(1, {250, 280});
  frames(1);
  EXPECT_FLOAT_EQ(input().axis("PlaneX"), 0.5f);
  EXPECT_FLOAT_EQ(input().axis("PlaneY"), 0.8f);
  EXPECT_EQ(horizontal(), 0.0f);
  // The finger is still down here; hiding the object alone must end the feed.
  stick.gameObject().setActive(false);
  frames(1);
  EXPECT_EQ(input().axis("PlaneX"), 0.0f);
}

TEST_F(TouchControls, KeyboardSteersWhileNoControlIsHeld) {
  control<Joystick>({200, 200}, {200, 200});
  input().setDeviceAxis(std::string(kHorizontal), -1.0f);
  frames(1);
  EXPECT_EQ(horizontal(), -1.0f);
  input().pointerDown(1, {260, 200});
  frames(1);
  // The held stick replaces the keyboard's value: 60 / 100 is 0.6, while adding them would give
  // -0.4.
  EXPECT_FLOAT_EQ(horizontal(), 0.6f);
}

TEST_F(TouchControls, WheelTurnsWithTheDragAngleUpToItsLockAndSpringsBack) {
  const Vec2 centre{1000, 200};
  SteeringWheel& wheel = control<SteeringWheel>(centre, {200, 200});
  wheel.maxAngle = 180.0f;
  wheel.returnSpeed = 60.0f;  // degrees a second: 1 a frame at 60 frames a second
  // The grab sets only the bearing that later moves are measured from, so the wheel does not turn
  // yet.
  input().pointerDown(1, centre + Vec2(0, 80));  // grabbed at the top
  frames(1);
  EXPECT_EQ(horizontal(), 0.0f);
  input().pointerMove(1, centre + Vec2(80, 0));  // a quarter turn clockwise
  frames(1);
  EXPECT_NEAR(wheel.angle, 90.0f, 1e-3f);
  EXPECT_NEAR(horizontal(), 0.5f, 1e-5f);
  // On round past the bottom and up the far side: more than the lock.
  input().pointerMove(1, centre + Vec2(0, -80));
  // Each quarter gets its own frame, which keeps every step well under half a circle and its
  // direction clear.
  frames(1);
  input().pointerMove(1, centre + Vec2(-80, 0));
  frames(1);
  EXPECT_NEAR(wheel.angle, 180.0f, 1e-3f);
  EXPECT_NEAR(horizontal(), 1.0f, 1e-5f);
  // The three quarters made 270 degrees, held at 180. The part beyond the lock is not remembered,
  // so a quarter back gives 90 at once, not 180.
  input().pointerMove(1, centre + Vec2(0, -80));  // back a quarter, anticlockwise
  frames(1);
  EXPECT_NEAR(wheel.angle, 90.0f, 1e-3f);

  input().pointerUp(1, centre + Vec2(0, -80));
  frames(1);
  EXPECT_FALSE(wheel.held);
  EXPECT_NEAR(wheel.angle, 89.0f, 1e-3f);
  EXPECT_NEAR(horizontal(), 90.0f / 180.0f, 1e-5f) << "the frame's routing saw the angle first";
  // 89 frames at one degree each bring the wheel to zero, but the axis was fed before the last
  // step; one more frame carries the zero over.
  frames(89);
  EXPECT_NEAR(wheel.angle, 0.0f, 1e-3f);
  frames(1);
  EXPECT_EQ(horizontal(), 0.0f);
}

TEST_F(TouchControls, WheelIgnoresTheHubSoAGrabThereDoesNotJump) {
  const Vec2 centre{1000, 200};
  SteeringWheel& wheel = control<SteeringWheel>(centre, {200, 200});
  // So close to the centre a tiny move would swing the bearing widely, so no bearing is taken from
  // here.
  input().pointerDown(1, centre + Vec2(1, 1));
  frames(1);
  input().pointerMove(1, centre + Vec2(-80, 0));  // first bearing outside the hub: no turn yet
  frames(1);
  EXPECT_EQ(wheel.angle, 0.0f);
  // From the left to the top is a quarter clockwise, counted from the first bearing outside the
  // hub.
  input().pointerMove(1, centre + Vec2(0, 80));
  frames(1);
  EXPECT_NEAR(wheel.angle, 90.0f, 1e-3f);
}

TEST_F(TouchControls, AxisButtonsHoldTheirValueAndAddUp) {
  AxisButton& left = control<AxisButton>({100, 100}, {100, 100});
  left.value = -1.0f;
  AxisButton& right = control<AxisButton>({300, 100}, {100, 100});
  right.value = 1.0f;
  input().pointerDown(1, {100, 100});
  frames(1);
  EXPECT_EQ(horizontal(), -1.0f);
  frames(1);
  EXPECT_EQ(horizontal(), -1.0f) << "every frame it is held";
  input().pointerDown(2, {300, 100});
  frames(1);
  // Both buttons feed the same axis and their values are summed: -1 + 1 is 0.
  EXPECT_EQ(horizontal(), 0.0f);
  input().pointerUp(1, {100, 100});
  frames(1);
  EXPECT_EQ(horizontal(), 1.0f);
  // Finger 2 is still down, so it is the flag and not a lift that stops the value.
  right.interactable = false;
  frames(1);
  EXPECT_EQ(horizontal(), 0.0f) << "an unusable button feeds nothing";
}

TEST_F(TouchControls, ScriptPressOfAnAxisButtonFeedsItsAxis) {
  AxisButton& gas = control<AxisButton>({1200, 100}, {100, 100});
  gas.axis = std::string(kVertical);
  // No pointer is involved: being held is enough to feed the axis, until release() ends it.
  engine->ui().press(gas);
  frames(1);
  EXPECT_EQ(vertical(), 1.0f);
  engine->ui().release(gas);
  frames(1);
  EXPECT_EQ(vertical(), 0.0f);
}

}  // namespace
}  // namespace bd::ui

/*
 * Checks how Input turns reports that arrive between frames into the state of one frame. Pointer
 * reports, queued taps and look movement are given first and show after the next beginFrame, which
 * also drops pointers lifted the frame before. The axis tests set several sources for one axis and
 * check which of them wins and how far its value may go. The look tests join both halves, since
 * dragging a free finger feeds the mouse axes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"

namespace bd::input {
namespace {

// Gives null when no pointer has the id. An id pressed twice within a frame has two entries, and
// this finds the earlier one.
const Pointer* find(const Input& input, int id) {
  for (const Pointer& p : input.pointers()) {
    if (p.id == id) {
      return &p;
    }
  }
  return nullptr;
}

TEST(Pointers, FirstPointerDownWhileNoneIsDrivesFireAndThePosition) {
  Input input;
  input.pointerDown(7, {10, 10});
  input.pointerDown(8, {500, 20});
  input.beginFrame();
  EXPECT_TRUE(input.buttonDown(kFire1));
  EXPECT_EQ(input.pointerPosition(), Vec2(10, 10)) << "the second finger does not move it";
  ASSERT_EQ(input.pointers().size(), 2u);
  EXPECT_TRUE(find(input, 7)->primary);
  EXPECT_FALSE(find(input, 8)->primary);

  input.pointerMove(8, {520, 30});
  input.pointerMove(7, {15, 12});
  // The place of the lift counts as well: the last move was to {15, 12}, yet the frame ends at
  // {16, 12}.
  input.pointerUp(7, {16, 12});
  input.beginFrame();
  EXPECT_TRUE(input.buttonUp(kFire1));
  EXPECT_FALSE(input.button(kFire1));
  EXPECT_EQ(input.pointerPosition(), Vec2(16, 12));
  // A lifted pointer stays listed for the one frame that reports it as up.
  EXPECT_TRUE(find(input, 7)->up);
  // The movement within this frame, 520 - 500 and 30 - 20.
  EXPECT_EQ(find(input, 8)->moved, Vec2(20, 10));

  // The finger still down does not take over; the next one to go down does.
  input.pointerDown(9, {300, 300});
  input.beginFrame();
  EXPECT_EQ(find(input, 7), nullptr) << "a lifted pointer is gone the frame after";
  EXPECT_FALSE(find(input, 8)->primary);
  EXPECT_TRUE(find(input, 9)->primary);
  EXPECT_TRUE(input.buttonDown(kFire1));
  EXPECT_EQ(input.pointerPosition(), Vec2(300, 300));
}

TEST(Pointers, StrayReportsChangeNothing) {
  Input input;
  input.pointerUp(3, {1, 1});  // an up whose down was never seen
  input.pointerMove(3, {2, 2});
  input.beginFrame();
  EXPECT_TRUE(input.pointers().empty());
  EXPECT_FALSE(input.buttonUp(kFire1));

  input.pointerDown(3, {5, 5});
  // A second down for a held pointer neither adds an entry nor changes where the press began.
  input.pointerDown(3, {6, 6});  // repeated
  input.beginFrame();
  ASSERT_EQ(input.pointers().size(), 1u);
  EXPECT_EQ(input.pointers()[0].pressedAt, Vec2(5, 5));
}

TEST(Pointers, FingerLiftedAndPressedAgainBetweenFramesShowsBothPresses) {
  Input input;
  input.pointerDown(1, {1, 1});
  input.pointerUp(1, {1, 1});
  input.pointerDown(1, {9, 9});
  input.beginFrame();
  // Each press keeps its own entry, in the order they happened. The first is down and up in the
  // same frame, so a quick tap is not lost between two frames.
  ASSERT_EQ(input.pointers().size(), 2u);
  EXPECT_TRUE(input.pointers()[0].down && input.pointers()[0].up);
  EXPECT_TRUE(input.pointers()[1].down && !input.pointers()[1].up);
  EXPECT_EQ(input.pointers()[1].pressedAt, Vec2(9, 9));
}

TEST(Pointers, ScriptedTapShowsAsAPointerDownThenUp) {
  Input input;
  // One queued tap spreads over two frames, down in the first and up in the second, and is gone by
  // the third.
  input.queueTap({40, 50});
  input.beginFrame();
  ASSERT_EQ(input.pointers().size(), 1u);
  EXPECT_EQ(input.pointers()[0].id, kScriptPointer);
  EXPECT_TRUE(input.pointers()[0].down);
  input.beginFrame();
  ASSERT_EQ(input.pointers().size(), 1u);
  EXPECT_TRUE(input.pointers()[0].up);
  EXPECT_EQ(input.pointers()[0].position, Vec2(40, 50));
  input.beginFrame();
  EXPECT_TRUE(input.pointers().empty());
}

// Each flag says whether its source is set at all; the value after it counts only when the flag is
// true. That keeps a source set to 0 apart from one that is not set.
struct AxisCase {
  const char* name;
  std::string axis;
  bool held;
  float heldValue;
  bool frame;
  float frameValue;
  bool device;
  float deviceValue;
  float expected;
};

// The first source that is set decides, in the order script, control, device; they are not added
// up. Movement axes are then held to -1 to 1, so 2 gives 1 and -3 gives -1, while the mouse axis
// passes 12 through.
TEST(AxisSources, ScriptThenControlsThenDevicesAndMovementAxesClamped) {
  const std::string h(kHorizontal);
  const std::string mx(kMouseX);
  const AxisCase cases[] = {
      {"device only", h, false, 0, false, 0, true, -0.5f, -0.5f},
      {"control over device", h, false, 0, true, 0.25f, true, -0.5f, 0.25f},
      {"control at 0 still wins", h, false, 0, true, 0.0f, true, 1.0f, 0.0f},
      {"script over both", h, true, -1.0f, true, 0.25f, true, 1.0f, -1.0f},
      {"summed controls clamp", h, false, 0, true, 2.0f, false, 0, 1.0f},
      {"device clamps", h, false, 0, false, 0, true, -3.0f, -1.0f},
      {"held clamps", std::string(kVertical), true, 5.0f, false, 0, false, 0, 1.0f},
      {"raw pointer axis unbounded", mx, false, 0, false, 0, true, 12.0f, 12.0f},
      {"nothing", h, false, 0, false, 0, false, 0, 0.0f},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    Input input;
    // The sources are set after the frame began, and axis() sees them without another beginFrame.
    input.beginFrame();
    if (c.held) {
      input.holdAxis(c.axis, c.heldValue);
    }
    if (c.frame) {
      input.setFrameAxis(c.axis, c.frameValue);
    }
    if (c.device) {
      input.setDeviceAxis(c.axis, c.deviceValue);
    }
    EXPECT_FLOAT_EQ(input.axis(c.axis), c.expected);
  }
}

TEST(AxisSources, DeviceValueLastsUntilChanged) {
  Input input;
  input.setDeviceAxis(std::string(kVertical), 1.0f);
  // Two frames pass without a new report and the value still stands, as a stick held still sends
  // none. A new value counts at once.
  input.beginFrame();
  input.beginFrame();
  EXPECT_EQ(input.axis(kVertical), 1.0f);
  input.setDeviceAxis(std::string(kVertical), 0.0f);
  EXPECT_EQ(input.axis(kVertical), 0.0f);
}

TEST(Look, MouseLookAndFreeDragsAddUpForOneFrame) {
  Input input;
  // Look movement is summed and then scaled: (10 + 6) * 0.5 = 8 across and -4 * 0.5 = -2 down.
  input.setLookScale(0.5f);
  input.lookDelta({10, -4});
  input.lookDelta({6, 0});
  input.pointerDown(2, {100, 100});  // a free finger
  input.pointerDown(3, {600, 100});  // a finger a widget takes
  input.beginFrame();
  // Claimed before it moves, so the long drag of this finger never reaches the look axes.
  input.claimPointer(3);
  EXPECT_FLOAT_EQ(input.axis(kMouseX), 8.0f);
  EXPECT_FLOAT_EQ(input.axis(kMouseY), -2.0f);

  input.pointerMove(2, {120, 90});
  input.pointerMove(3, {900, 400});
  input.beginFrame();
  // The free finger moved by {20, -10}, which the scale of 0.5 turns into 10 and -5.
  EXPECT_FLOAT_EQ(input.axis(kMouseX), 10.0f) << "only the free finger, and no stale look";
  EXPECT_FLOAT_EQ(input.axis(kMouseY), -5.0f);

  input.beginFrame();
  EXPECT_EQ(input.axis(kMouseX), 0.0f) << "a finger that stays still does not look";
}

TEST(Look, ScriptedHoldOverridesLook) {
  Input input;
  input.holdAxis(std::string(kMouseX), 0.3f);
  input.lookDelta({50, 0});
  input.beginFrame();
  // The script's value replaces the look movement instead of being added to it.
  EXPECT_FLOAT_EQ(input.axis(kMouseX), 0.3f);
}

}  // namespace
}  // namespace bd::input

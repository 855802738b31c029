/*
 * Feeds pointer, key, axis and look events to Input and checks what it reads frame by frame.
 * Pointer, key and look events wait until beginFrame takes them in; a press or a release then
 * shows for one frame, and a held state lasts until it is let go. Releasing an axis or setting one
 * for the frame shows at once.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd::input {
namespace {

// What the primary pointer button reads in one frame.
struct FireState {
  // Tells the state the frame ends with, while down and up tell what happened on the way. All
  // three are therefore needed to describe a press and release between two frames.
  bool held;
  bool down;
  bool up;
  Vec2 at;
};

// The frame number is only for the failure message, as this runs many times in a test.
void expectFire(const Input& input, const FireState& want, int frame) {
  SCOPED_TRACE(::testing::Message() << "frame " << frame);
  EXPECT_EQ(input.button(kFire1), want.held);
  EXPECT_EQ(input.buttonDown(kFire1), want.down);
  EXPECT_EQ(input.buttonUp(kFire1), want.up);
  EXPECT_EQ(input.pointerPosition(), want.at);
}

// A tap takes two frames, one down and one up, so the second waits for frame 3 instead of merging
// with the first. In frame 5 nothing is pressed and the pointer stays where it last was.
TEST(Input, QueuedTapIsDownForOneFrameAndUpTheNext) {
  Input input;
  const Vec2 first{100, 200};
  const Vec2 second{5, 6};
  input.queueTap(first);
  input.queueTap(second);
  const std::vector<FireState> frames = {
      {true, true, false, first},   {false, false, true, first},   {true, true, false, second},
      {false, false, true, second}, {false, false, false, second},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    input.beginFrame();
    expectFire(input, frames[i], static_cast<int>(i) + 1);
  }
}

// Both edges show in the same frame although the button no longer reads as held, and the position
// is that of the release.
TEST(Input, PointerPressedAndLetGoBetweenFramesIsNotLost) {
  Input input;
  input.pointerDown({1, 1});
  input.pointerUp({2, 2});
  input.beginFrame();
  expectFire(input, {false, true, true, {2, 2}}, 1);
  input.beginFrame();
  expectFire(input, {false, false, false, {2, 2}}, 2);
}

TEST(Input, HeldPointerStaysHeldUntilLetGo) {
  Input input;
  input.pointerDown({3, 4});
  input.beginFrame();
  expectFire(input, {true, true, false, {3, 4}}, 1);
  input.beginFrame();
  expectFire(input, {true, false, false, {3, 4}}, 2);
  input.pointerUp({3, 4});
  input.beginFrame();
  expectFire(input, {false, false, true, {3, 4}}, 3);
}

TEST(Input, OnlyTheFirstPointerButtonIsMapped) {
  Input input;
  input.queueTap({0, 0});
  input.beginFrame();
  EXPECT_FALSE(input.button("Fire2"));
  EXPECT_FALSE(input.buttonDown("Fire2"));
}

// Upper and lower case are the same key: queued as "B", it answers to "b" as well.
TEST(Input, QueuedKeyIsDownForOneFrameOnly) {
  Input input;
  input.queueKey("B");
  EXPECT_FALSE(input.keyDown("b")) << "not before the frame begins";
  input.beginFrame();
  EXPECT_TRUE(input.keyDown("b"));
  EXPECT_TRUE(input.keyDown("B"));
  EXPECT_FALSE(input.keyDown("c"));
  input.beginFrame();
  EXPECT_FALSE(input.keyDown("b"));
}

TEST(Input, PressedKeyIsHeldUntilReleasedAndDownOnlyInItsFirstFrame) {
  Input input;
  input.keyPressed("C");
  input.beginFrame();
  EXPECT_TRUE(input.keyDown("c"));
  EXPECT_TRUE(input.key("c"));
  input.beginFrame();
  EXPECT_FALSE(input.keyDown("c"));
  EXPECT_TRUE(input.key("c"));
  // Let go as "c" though pressed as "C"; the key must still be found.
  input.keyReleased("c");
  input.beginFrame();
  EXPECT_FALSE(input.key("c"));
}

TEST(Input, HeldAxesLastUntilReleasedAndFrameAxesForOneFrame) {
  Input input;
  input.holdAxis(std::string(kHorizontal), -1.0f);
  for (int frame = 0; frame < 3; ++frame) {
    input.beginFrame();
    EXPECT_EQ(input.axis(kHorizontal), -1.0f);
  }
  input.releaseAxis(kHorizontal);
  // Read without a new frame in between: the release counts immediately.
  EXPECT_EQ(input.axis(kHorizontal), 0.0f);
  input.releaseAxis(kHorizontal);  // releasing an axis that is not held does nothing

  // The next beginFrame clears this axis, so a caller has to set it again in each frame.
  input.setFrameAxis(std::string(kVertical), 0.5f);
  EXPECT_EQ(input.axis(kVertical), 0.5f);
  input.beginFrame();
  EXPECT_EQ(input.axis(kVertical), 0.0f);
  EXPECT_EQ(input.axis("Unknown"), 0.0f);
}

}  // namespace
}  // namespace bd::input

namespace bd::input {
namespace {

// The same drag across the screen reads the same on every screen: the look axes count pixels of
// a screen 720 pixels high on its short side. How long the frame took plays no part.
TEST(Input, LookMovementIsMeasuredAgainstTheScreensShortSide) {
  // The pixels moved are multiplied by 720 and divided by the short side: 39 * 720 / 390 and 108 *
  // 720 / 1080 both give 72.
  struct Case {
    int width;
    int height;
    float pixelsMoved;  // a tenth of the short side
  };
  const Case cases[] = {
      {1280, 720, 72.0f},
      {844, 390, 39.0f},
      {2400, 1080, 108.0f},
      {390, 844, 39.0f},  // held upright, the short side is the width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Input input;
    input.setScreenSize(c.width, c.height);
    // The press sets the place the move is measured from, so going from 10 to 49 counts as 39
    // pixels.
    input.pointerDown(2, {10.0f, 10.0f});
    input.beginFrame();
    input.pointerMove(2, {10.0f + c.pixelsMoved, 10.0f});
    input.beginFrame();
    EXPECT_NEAR(input.axis(kMouseX), 72.0f, 1e-3f);
    EXPECT_NEAR(input.axis(kMouseY), 0.0f, 1e-3f);
  }
}

TEST(Input, MouseLookIsMeasuredAgainstTheScreenToo) {
  Input input;
  input.setScreenSize(844, 390);
  input.lookDelta({39.0f, -39.0f});
  input.beginFrame();
  EXPECT_NEAR(input.axis(kMouseX), 72.0f, 1e-3f);
  EXPECT_NEAR(input.axis(kMouseY), -72.0f, 1e-3f);
  // Without this rule, a short side of 0 would be a division by zero.
  input.setScreenSize(0, 0);  // a screen not yet known counts a pixel as a unit
  input.lookDelta({5.0f, 0.0f});
  input.beginFrame();
  // Reads 5 and not 77, since the movement of the frame before is not carried over.
  EXPECT_NEAR(input.axis(kMouseX), 5.0f, 1e-3f);
}

// A held axis is already a final value and not a count of pixels. Scaled like a movement, it would
// read about 1.85 on this screen.
TEST(Input, HeldLookAxesAreNotRescaled) {
  Input input;
  input.holdAxis(std::string(kMouseX), 1.0f);
  input.setScreenSize(844, 390);
  input.beginFrame();
  EXPECT_EQ(input.axis(kMouseX), 1.0f);
}

}  // namespace
}  // namespace bd::input

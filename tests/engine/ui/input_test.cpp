#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace bd::input {
namespace {

// What the primary pointer button reads in one frame.
struct FireState {
  bool held;
  bool down;
  bool up;
  Vec2 at;
};

void expectFire(const Input& input, const FireState& want, int frame) {
  SCOPED_TRACE(::testing::Message() << "frame " << frame);
  EXPECT_EQ(input.button(kFire1), want.held);
  EXPECT_EQ(input.buttonDown(kFire1), want.down);
  EXPECT_EQ(input.buttonUp(kFire1), want.up);
  EXPECT_EQ(input.pointerPosition(), want.at);
}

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
  EXPECT_EQ(input.axis(kHorizontal), 0.0f);
  input.releaseAxis(kHorizontal);  // releasing an axis that is not held does nothing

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

// The same drag speed turns the view at the same rate whatever the frame rate: the axis reads
// the movement per sixtieth of a second, so a frame twice as long halves the reading.
TEST(Input, LookMovementIsGivenPerSixtiethOfASecond) {
  struct Case {
    float frame;
    float pixelsMoved;
    float expected;
  };
  const Case cases[] = {
      {1.0f / 60.0f, 12.0f, 12.0f},
      {1.0f / 30.0f, 24.0f, 12.0f},
      {1.0f / 120.0f, 6.0f, 12.0f},
      {0.0f, 1.0f, 1000.0f / 60.0f},  // a zero-length frame counts as a millisecond
  };
  for (const Case& c : cases) {
    Input input;
    input.lookDelta({c.pixelsMoved, -c.pixelsMoved});
    input.beginFrame(c.frame);
    EXPECT_NEAR(input.axis(kMouseX), c.expected, 1e-3f) << c.frame;
    EXPECT_NEAR(input.axis(kMouseY), -c.expected, 1e-3f) << c.frame;
  }
}

TEST(Input, HeldLookAxesAreNotRescaled) {
  Input input;
  input.holdAxis(std::string(kMouseX), 1.0f);
  input.beginFrame(1.0f / 30.0f);
  EXPECT_EQ(input.axis(kMouseX), 1.0f);
}

}  // namespace
}  // namespace bd::input

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hud/message_board.h"

namespace bd::testing {
namespace {

using game::MessageBoard;
using game::MessageRule;

constexpr float kFrame = 1.0f / 60.0f;

// A board and what its rules show, frame by frame.
class Board {
 public:
  explicit Board(std::vector<MessageRule> rules, size_t mostLines = 3)
      : board(rules, mostLines), shown(rules.size(), false), texts(rules.size(), "text") {}

  void frame(bool modeChanged = false, float dt = kFrame) {
    std::vector<MessageBoard::Seen> seen;
    for (size_t i = 0; i < shown.size(); ++i) {
      seen.push_back({shown[i], texts[i]});
    }
    board.update(seen, dt, modeChanged);
  }
  void run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
      frame();
    }
  }
  // The rule shows message `i`, and the frame it shows in runs.
  void show(size_t i) {
    shown[i] = true;
    frame();
  }

  MessageBoard board;
  std::vector<bool> shown;
  std::vector<std::string> texts;
};

TEST(MessageBoardTest, AMessageIsSeenForItsLifetimeAndNoLonger) {
  struct Case {
    float lifetime;
    float after;
    bool seen;
  };
  for (const Case& c : {Case{3.0f, 2.9f, true}, Case{3.0f, 3.05f, false}, Case{0.5f, 0.45f, true},
                        Case{0.5f, 0.55f, false}}) {
    Board b({{c.lifetime, false, -1}});
    b.show(0);
    b.run(c.after);
    EXPECT_EQ(b.board.visible(0), c.seen) << c.lifetime << " s after " << c.after << " s";
  }
}

TEST(MessageBoardTest, AMessageLeftToItsRuleStaysUntilTheModeChanges) {
  Board b({{0.0f, false, -1}});
  b.show(0);
  b.run(120.0f);
  EXPECT_TRUE(b.board.visible(0));
  b.frame(true);
  EXPECT_FALSE(b.board.visible(0));
  EXPECT_TRUE(b.board.keptOut(0));
}

// What the change of mode itself says (a result as the race ends) comes in the frame the mode
// changes, and stays; what was up before goes.
TEST(MessageBoardTest, AChangeOfModeTakesAwayWhatWasUpBeforeIt) {
  Board b({{5.0f, false, -1}, {5.0f, false, -1}});
  b.show(0);
  b.run(1.0f);
  b.shown[1] = true;
  b.frame(true);
  EXPECT_FALSE(b.board.visible(0));
  EXPECT_TRUE(b.board.visible(1));
  b.run(4.0f);
  EXPECT_TRUE(b.board.visible(1));
  b.run(1.1f);
  EXPECT_FALSE(b.board.visible(1));
}

// Once out, a message comes back only with a new showing: its rule lets it go and shows it again,
// or puts a new text on it.
TEST(MessageBoardTest, AMessageOutOfSightComesBackOnlyWhenShownAnew) {
  Board b({{1.0f, true, -1}});
  b.show(0);
  b.run(1.1f);
  ASSERT_TRUE(b.board.keptOut(0));
  b.run(10.0f);  // the rule goes on showing it
  EXPECT_TRUE(b.board.keptOut(0));
  b.shown[0] = false;
  b.frame();
  EXPECT_FALSE(b.board.keptOut(0));
  b.show(0);
  EXPECT_TRUE(b.board.visible(0));
}

TEST(MessageBoardTest, ANewTextOnAMessageStillUpStartsItsTimeAgain) {
  Board b({{2.0f, false, -1}});
  b.show(0);
  b.run(1.5f);
  b.texts[0] = "another";
  b.run(1.5f);
  EXPECT_TRUE(b.board.visible(0));
  b.run(0.6f);
  EXPECT_FALSE(b.board.visible(0));
}

// A prize under its result goes with the result, whether the result's rule hides it, its time
// runs out or the mode changes; and a follower without its leader is not seen at all.
TEST(MessageBoardTest, AFollowerGoesWithItsLeader) {
  for (int way = 0; way < 3; ++way) {
    Board b({{way == 1 ? 2.0f : 0.0f, false, -1}, {0.0f, false, 0}});
    b.shown = {true, true};
    b.frame();
    ASSERT_TRUE(b.board.visible(1));
    if (way == 0) {
      b.shown[0] = false;
      b.frame();
    } else if (way == 1) {
      b.run(2.1f);
    } else {
      b.frame(true);
    }
    EXPECT_FALSE(b.board.visible(1)) << "way " << way;
  }
  Board alone({{0.0f, false, -1}, {0.0f, false, 0}});
  alone.show(1);
  EXPECT_FALSE(alone.board.visible(1));
}

TEST(MessageBoardTest, LinesComeInTheOrderShownAndTheOldestGiveWay) {
  Board b({{9.0f, false, -1}, {9.0f, false, -1}, {9.0f, false, -1}, {9.0f, false, -1}}, 3);
  b.show(2);
  b.show(0);
  EXPECT_EQ(b.board.lines(), (std::vector<size_t>{2, 0}));
  b.show(3);
  b.show(1);
  EXPECT_EQ(b.board.lines(), (std::vector<size_t>{0, 3, 1}));
  EXPECT_TRUE(b.board.keptOut(2));
}

}  // namespace
}  // namespace bd::testing

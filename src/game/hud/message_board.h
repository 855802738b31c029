#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bd::game {

// How one message of the area comes and goes.
struct MessageRule {
  // Seconds on screen from its showing. 0 leaves the time to the rule that shows it (a won
  // race's result stays); the area still takes it away when the player's mode changes.
  float lifetime = 0.0f;
  // Its rule shows it again and again while its cause lasts (a zone the player stands in, a hunt
  // that is over): once its time is up it stays out of sight until the rule lets it go, rather
  // than coming back with the rule's next showing.
  bool heldByRule = false;
  // The message this one belongs to (a prize under its result), or -1: it goes when that one
  // goes. It must come before this one in the area's list.
  int32_t follows = -1;
};

// The lifetimes of an area's messages, apart from the widgets that show them. Told every frame
// what the rules show, it says which messages the player sees and in which order they came.
class MessageBoard {
 public:
  struct Seen {
    bool shownByRule = false;
    std::string_view text;
  };

  explicit MessageBoard(std::vector<MessageRule> rules, size_t mostLines);

  // One frame: what each message's rule shows now, the real time since the last frame, and
  // whether the player's mode changed since then. A message that came in this same frame stays
  // through the change: it is what the change itself says ("You Win!" as the race ends).
  void update(const std::vector<Seen>& seen, float dt, bool modeChanged);

  // It is up but the area has no room to draw it yet: its time does not run at the next update.
  void wait(size_t message) { waiting_.at(message) = true; }

  // The player sees it: its rule shows it and its time is not up.
  bool visible(size_t message) const;
  // Its rule shows it but the area keeps it out of sight.
  bool keptOut(size_t message) const { return phases_.at(message) == Phase::Out; }
  // The messages the player sees, the oldest first.
  std::vector<size_t> lines() const;
  size_t size() const { return rules_.size(); }
  const MessageRule& rule(size_t message) const { return rules_.at(message); }

 private:
  enum class Phase { Idle, Up, Out };

  void followLeaders();
  void follow(size_t message);
  void keepToMostLines();

  std::vector<MessageRule> rules_;
  size_t mostLines_;
  std::vector<Phase> phases_;
  std::vector<float> ages_;
  std::vector<bool> waiting_;
  std::vector<uint64_t> cameAt_;  // the order of showings, for the order of the lines
  std::vector<std::string> texts_;
  uint64_t showings_ = 0;
};

}  // namespace bd::game

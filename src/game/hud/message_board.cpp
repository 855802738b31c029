#include "game/hud/message_board.h"

#include <algorithm>
#include <utility>

namespace bd::game {

MessageBoard::MessageBoard(std::vector<MessageRule> rules, size_t mostLines)
    : rules_(std::move(rules)),
      mostLines_(mostLines),
      phases_(rules_.size(), Phase::Idle),
      ages_(rules_.size(), 0.0f),
      waiting_(rules_.size(), false),
      cameAt_(rules_.size(), 0),
      texts_(rules_.size()) {}

void MessageBoard::update(const std::vector<Seen>& seen, float dt, bool modeChanged) {
  for (size_t i = 0; i < rules_.size(); ++i) {
    const Seen now = i < seen.size() ? seen[i] : Seen{};
    if (!now.shownByRule) {
      phases_[i] = Phase::Idle;
      waiting_[i] = false;
      continue;
    }
    // A new text on a label still up is a new message, as a second race's result is.
    const bool cameNow =
        phases_[i] == Phase::Idle || (phases_[i] == Phase::Up && now.text != texts_[i]);
    if (cameNow) {
      phases_[i] = Phase::Up;
      ages_[i] = 0.0f;
      cameAt_[i] = ++showings_;
      texts_[i] = std::string(now.text);
      continue;
    }
    if (phases_[i] != Phase::Up) {
      continue;
    }
    if (!waiting_[i]) {
      ages_[i] += dt;
    }
    waiting_[i] = false;
    const float lifetime = rules_[i].lifetime;
    if (modeChanged || (lifetime > 0.0f && ages_[i] >= lifetime)) {
      phases_[i] = Phase::Out;
    }
  }
  followLeaders();
  keepToMostLines();
  followLeaders();
}

void MessageBoard::followLeaders() {
  for (size_t i = 0; i < rules_.size(); ++i) {
    follow(i);
  }
}

// A follower whose leader is not seen goes too, also when it came in this frame.
void MessageBoard::follow(size_t message) {
  const int32_t leader = rules_[message].follows;
  if (leader < 0 || static_cast<size_t>(leader) >= rules_.size() || phases_[message] != Phase::Up) {
    return;
  }
  if (!visible(static_cast<size_t>(leader))) {
    phases_[message] = Phase::Out;
  }
}

// The oldest give way to the newest: the area holds no more lines than it has room for.
void MessageBoard::keepToMostLines() {
  std::vector<size_t> up = lines();
  for (size_t k = 0; k + mostLines_ < up.size(); ++k) {
    phases_[up[k]] = Phase::Out;
  }
}

bool MessageBoard::visible(size_t message) const {
  return phases_.at(message) == Phase::Up;
}

std::vector<size_t> MessageBoard::lines() const {
  std::vector<size_t> up;
  for (size_t i = 0; i < rules_.size(); ++i) {
    if (phases_[i] == Phase::Up) {
      up.push_back(i);
    }
  }
  std::sort(up.begin(), up.end(), [this](size_t a, size_t b) { return cameAt_[a] < cameAt_[b]; });
  return up;
}

}  // namespace bd::game

/*
 * Works out a position only when asked, from the last banked position plus the time since then at
 * the current pitch; a change of pitch or loop banks first.
 */
#include "engine/audio/playhead.h"

#include <algorithm>
#include <cmath>

namespace bd::audio {

Playhead::Playhead(double clipSeconds, float pitch, bool loop, double now)
    : clipSeconds_(clipSeconds), pitch_(pitch), loop_(loop), since_(now) {}

double Playhead::positionAt(double now) const {
  return position_ + std::max(0.0, now - since_) * static_cast<double>(pitch_);
}

void Playhead::setPitch(float pitch, double now) {
  position_ = positionAt(now);
  since_ = now;
  pitch_ = pitch;
}

void Playhead::setLoop(bool loop, double now) {
  if (loop == loop_) {
    return;
  }
  position_ = positionAt(now);
  since_ = now;
  if (loop_ && clipSeconds_ > 0.0) {
    // Keeps only the current pass: 7 s into a looping 3 s clip becomes 1 s, leaving 2 s.
    position_ = std::fmod(position_, clipSeconds_);
  }
  loop_ = loop;
}

bool Playhead::playing(double now) const {
  if (clipSeconds_ <= 0.0) {
    return false;
  }
  return loop_ || positionAt(now) < clipSeconds_;
}

}  // namespace bd::audio

#pragma once

namespace bd::audio {

// How far a voice has got through its clip, in seconds of the clip. It moves at the voice's pitch
// through unscaled game time, so a scripted run, which fixes the frame time, replays exactly.
class Playhead {
 public:
  Playhead(double clipSeconds, float pitch, bool loop, double now);

  // The part already played keeps its old speed; the rest plays at the new pitch.
  void setPitch(float pitch, double now);
  // Turning looping off lets the current pass finish, as a looping device source does.
  void setLoop(bool loop, double now);
  bool playing(double now) const;

 private:
  double positionAt(double now) const;

  double clipSeconds_;
  float pitch_;
  bool loop_;
  double position_ = 0.0;  // clip seconds played up to `since_`
  double since_;
};

}  // namespace bd::audio

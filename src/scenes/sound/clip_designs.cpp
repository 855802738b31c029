#include "scenes/sound/clip_designs.h"

#include <random>
#include <utility>

#include "engine/audio/clip_synth.h"

namespace bd::scenes::sound {

using audio::Clip;
namespace synth = audio::synth;
using synth::Signal;
using synth::strike;
using synth::Tone;

// Noise is drawn from a fixed seed per sound, so every run makes the same sounds.

namespace {

Clip finish(const Signal& signal, float peak, bool loopable) {
  Clip clip;
  clip.samples = synth::toPcm(signal, peak);
  clip.loopable = loopable;
  return clip;
}

Clip oneShot(Signal signal, float peak) {
  synth::fadeOut(signal, 0.005);
  return finish(signal, peak, false);
}

}  // namespace

Clip engineHum() {
  // Whole-hertz partials over exactly one second repeat at the loop point, so the loop is
  // seamless. The 25 Hz sub and its odd neighbours give the chug of the cylinders firing; 50 and
  // 51 Hz beat once a second.
  Signal hum = synth::silence(1.0);
  struct Partial {
    double hertz;
    double amplitude;
    double phase;
  };
  constexpr Partial kPartials[] = {
      {25, 0.15, 0.0},  {50, 0.50, 0.0},  {51, 0.12, 0.0},  {75, 0.10, 0.4},
      {100, 0.30, 0.7}, {150, 0.18, 1.3}, {200, 0.08, 2.1},
  };
  for (const Partial& p : kPartials) {
    synth::addDrone(hum, p.hertz, p.amplitude, p.phase);
  }
  return finish(hum, 0.5f, true);
}

Clip crash() {
  Signal sound = synth::silence(0.9);
  std::minstd_rand random(11);
  synth::addNoise(sound, random, 1.0, 0.35, strike(0.002, 0.18));
  synth::addGlide(sound, 90, 35, 0.5, 0.8, strike(0.003, 0.12));
  // Debris: bright partials that ring briefly, some a moment after the hit.
  const Tone debris[] = {
      {.frequency = 1230, .amplitude = 0.12, .length = 0.4, .envelope = strike(0.001, 0.08)},
      {.frequency = 1870, .amplitude = 0.10, .length = 0.4, .envelope = strike(0.001, 0.06)},
      {.frequency = 2650,
       .amplitude = 0.08,
       .start = 0.11,
       .length = 0.4,
       .envelope = strike(0.001, 0.07)},
      {.frequency = 3320,
       .amplitude = 0.07,
       .start = 0.19,
       .length = 0.3,
       .envelope = strike(0.001, 0.05)},
  };
  for (const Tone& tone : debris) {
    synth::addTone(sound, tone);
  }
  return oneShot(std::move(sound), 0.85f);
}

Clip shot() {
  Signal sound = synth::silence(0.35);
  std::minstd_rand random(23);
  synth::addNoise(sound, random, 1.0, 0.6, strike(0.0005, 0.035));
  synth::addNoise(sound, random, 0.5, 0.08, strike(0.01, 0.12));
  synth::addGlide(sound, 160, 55, 0.25, 0.7, strike(0.001, 0.05));
  return oneShot(std::move(sound), 0.85f);
}

Clip pickup() {
  // Two rising notes, B5 then E6, with a little third harmonic for a bell-like edge.
  Signal sound = synth::silence(0.45);
  const Tone notes[] = {
      {.frequency = 987.77, .amplitude = 0.6, .length = 0.09, .envelope = strike(0.003, 0.2)},
      {.frequency = 2963.3, .amplitude = 0.12, .length = 0.09, .envelope = strike(0.003, 0.1)},
      {.frequency = 1318.51,
       .amplitude = 0.6,
       .start = 0.08,
       .length = 0.37,
       .envelope = strike(0.003, 0.12)},
      {.frequency = 3955.5,
       .amplitude = 0.12,
       .start = 0.08,
       .length = 0.37,
       .envelope = strike(0.003, 0.06)},
  };
  for (const Tone& note : notes) {
    synth::addTone(sound, note);
  }
  return oneShot(std::move(sound), 0.8f);
}

Clip click() {
  Signal sound = synth::silence(0.04);
  std::minstd_rand random(37);
  synth::addTone(
      sound,
      {.frequency = 1800, .amplitude = 0.6, .length = 0.04, .envelope = strike(0.0005, 0.006)});
  synth::addNoise(sound, random, 0.4, 0.7, strike(0.0002, 0.003));
  return oneShot(std::move(sound), 0.6f);
}

}  // namespace bd::scenes::sound

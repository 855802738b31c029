#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace bd::audio::synth {

// A signal being built, in floating point at the clip sample rate.
using Signal = std::vector<float>;

Signal silence(double seconds);
double timeOf(size_t sample);
size_t sampleAt(double seconds);

// A linear rise over `attack` seconds, then an exponential fall with time constant `decay`;
// the default holds steady.
struct Envelope {
  double attack = 0.0;
  double decay = std::numeric_limits<double>::infinity();

  double at(double seconds) const;
};

inline Envelope strike(double attack, double decay) {
  return {attack, decay};
}

// A sine of a fixed frequency, its amplitude shaped over time (seconds since `start`).
struct Tone {
  double frequency = 440.0;
  double amplitude = 1.0;
  double start = 0.0;
  double length = 1.0;
  double phase = 0.0;  // radians
  Envelope envelope = {};
};

// Adds the tone, letting it go over its last few milliseconds. `wrap` lays whatever runs past the
// end over the beginning, which keeps a loop seamless when a note rings across the loop point.
void addTone(Signal& into, const Tone& tone, bool wrap = false);

// A steady sine through the whole signal. With a whole number of cycles in it, the signal loops
// without a seam.
void addDrone(Signal& into, double frequency, double amplitude, double phase = 0.0);

// A sine whose frequency glides exponentially from `from` to `to` over `length` seconds.
void addGlide(Signal& into, double from, double to, double length, double amplitude,
              const Envelope& envelope);

// Noise through a one-pole low-pass; `brightness` in (0, 1] is the filter coefficient.
void addNoise(Signal& into, std::minstd_rand& random, double amplitude, double brightness,
              const Envelope& envelope);

// Ramps the last `seconds` down to nothing, so a cut-off tail ends at rest instead of a click.
void fadeOut(Signal& signal, double seconds);

// Scales the signal to `peak` of full scale and converts it.
std::vector<int16_t> toPcm(const Signal& signal, float peak);

}  // namespace bd::audio::synth

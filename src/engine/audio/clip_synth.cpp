/*
 * Builds sounds by adding tones, drones, glides and noise into one float buffer, then turning it
 * into 16-bit samples. A caller makes the buffer with `silence`, layers parts into it with the
 * `add` functions, may fade its end, and finishes with `toPcm`. Layers may add up past 1.0 on the
 * way, because `toPcm` rescales by the loudest sample. Times in seconds become sample counts
 * through `sampleAt`, which rounds to nearest and takes negative times as zero.
 */
#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/clip.h"

namespace bd::audio::synth {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRelease = 0.004;  // seconds
}  // namespace

Signal silence(double seconds) {
  return Signal(sampleAt(seconds), 0.0f);
}

double timeOf(size_t sample) {
  return static_cast<double>(sample) / kClipSampleRate;
}

size_t sampleAt(double seconds) {
  return static_cast<size_t>(std::llround(std::max(0.0, seconds) * kClipSampleRate));
}

namespace {

// A sine by recurrence, s[n+1] = 2cos(w)s[n] - s[n-1]: music holds thousands of notes, and this
// is far cheaper than a sin for every sample.
class Oscillator {
 public:
  Oscillator(double frequency, double phase) {
    const double step = kTwoPi * frequency / kClipSampleRate;
    turn_ = 2.0 * std::cos(step);
    // The recurrence needs two past values, so it is seeded with the sine at the phase and one
    // step before it.
    previous_ = std::sin(phase - step);
    current_ = std::sin(phase);
  }
  double next() {
    const double value = current_;
    current_ = turn_ * current_ - previous_;
    previous_ = value;
    return value;
  }

 private:
  double turn_;
  double previous_;
  double current_;
};

}  // namespace

void addTone(Signal& into, const Tone& tone, bool wrap) {
  if (into.empty()) {
    return;
  }
  const size_t first = sampleAt(tone.start);
  const size_t count = sampleAt(tone.length);
  const size_t attack = sampleAt(tone.envelope.attack);
  const size_t release = std::min(sampleAt(kRelease), count);
  // The fall per sample; an infinite decay gives exp(-0) = 1, a steady level.
  const double fall = std::exp(-1.0 / (tone.envelope.decay * kClipSampleRate));
  Oscillator sine(tone.frequency, tone.phase);
  double level = 1.0;
  for (size_t i = 0; i < count; ++i) {
    size_t at = first + i;
    if (at >= into.size()) {
      if (!wrap) {
        break;
      }
      // In a buffer of 100 samples, a note of 20 starting at 90 puts its last 10 on samples 0 to
      // 9.
      at %= into.size();
    }
    double gain = level;
    if (i < attack) {
      gain = static_cast<double>(i) / static_cast<double>(attack);
    } else {
      // Falls only once the attack is over, so the decay starts from full level.
      level *= fall;
    }
    // A note cut off mid-ring would click; the last few milliseconds let it go.
    if (const size_t left = count - i; left < release) {
      gain *= static_cast<double>(left) / static_cast<double>(release);
    }
    into[at] += static_cast<float>(tone.amplitude * gain * sine.next());
  }
}

void addDrone(Signal& into, double frequency, double amplitude, double phase) {
  Oscillator sine(frequency, phase);
  for (float& sample : into) {
    sample += static_cast<float>(amplitude * sine.next());
  }
}

void addGlide(Signal& into, double from, double to, double length, double amplitude,
              const Envelope& envelope) {
  const size_t count = std::min(into.size(), sampleAt(length));
  double phase = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const double t = timeOf(i);
    // Equal times give equal ratios: from 200 to 800 Hz, the halfway point is 400.
    const double frequency = from * std::pow(to / from, t / length);
    // Summing steps keeps the wave continuous while the frequency changes.
    phase += kTwoPi * frequency / kClipSampleRate;
    into[i] += static_cast<float>(amplitude * envelope.at(t) * std::sin(phase));
  }
}

void addNoise(Signal& into, std::minstd_rand& random, double amplitude, double brightness,
              const Envelope& envelope) {
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  double filtered = 0.0;
  for (size_t i = 0; i < into.size(); ++i) {
    // At brightness 1 the noise passes unchanged; smaller values follow it more slowly and sound
    // duller.
    filtered += brightness * (white(random) - filtered);
    into[i] += static_cast<float>(amplitude * envelope.at(timeOf(i)) * filtered);
  }
}

double Envelope::at(double seconds) const {
  return seconds < attack ? seconds / attack : std::exp(-(seconds - attack) / decay);
}

void fadeOut(Signal& signal, double seconds) {
  const size_t ramp = std::min(sampleAt(seconds), signal.size());
  for (size_t i = 0; i < ramp; ++i) {
    // For a ramp of 4, the last samples are scaled by 0.75, 0.5, 0.25 and 0.
    signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(ramp);
  }
}

std::vector<int16_t> toPcm(const Signal& signal, float peak) {
  float loudest = 0.0f;
  for (float s : signal) {
    loudest = std::max(loudest, std::abs(s));
  }
  // An all-silent signal stays silent instead of dividing by zero.
  const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
  std::vector<int16_t> pcm(signal.size());
  std::transform(signal.begin(), signal.end(), pcm.begin(), [scale](float s) {
    const float scaled = std::clamp(s * scale, -1.0f, 1.0f) * 32767.0f;
    return static_cast<int16_t>(std::lround(scaled));
  });
  return pcm;
}

}  // namespace bd::audio::synth

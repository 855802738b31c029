#include <array>
#include <cmath>

#include "engine/audio/clip_synth.h"
#include "scenes/sound/clip_designs.h"

namespace bd::scenes::sound {

namespace synth = audio::synth;

namespace {

constexpr double kBeat = 0.5;  // 120 beats a minute
constexpr double kBar = 4 * kBeat;

struct Chord {
  int root;  // MIDI note numbers
  int third;
  int fifth;
};

// I - vi - IV - V in C major, one bar each.
constexpr std::array<Chord, 4> kProgression{
    {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};

double frequencyOf(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// A note with a soft octave overtone, laid over the loop so its ring wraps to the start.
void addNote(synth::Signal& into, int note, double start, double length, double amplitude,
             double decay) {
  const double frequency = frequencyOf(note);
  synth::addTone(into,
                 {.frequency = frequency,
                  .amplitude = amplitude,
                  .start = start,
                  .length = length,
                  .envelope = synth::strike(0.006, decay)},
                 true);
  synth::addTone(into,
                 {.frequency = 2 * frequency,
                  .amplitude = amplitude * 0.25,
                  .start = start,
                  .length = length,
                  .envelope = synth::strike(0.006, decay * 0.5)},
                 true);
}

void addBar(synth::Signal& into, const Chord& chord, double barStart) {
  // Bass on the first and third beats, two octaves under the chord.
  for (int beat : {0, 2}) {
    addNote(into, chord.root - 24, barStart + beat * kBeat, 2 * kBeat, 0.55, 0.45);
  }
  // Eighth-note arpeggio an octave up.
  const std::array<int, 4> tones{chord.root + 12, chord.third + 12, chord.fifth + 12,
                                 chord.root + 24};
  constexpr std::array<int, 8> kPattern{0, 1, 2, 3, 2, 1, 2, 1};
  for (size_t step = 0; step < kPattern.size(); ++step) {
    const double at = barStart + static_cast<double>(step) * kBeat / 2;
    addNote(into, tones[static_cast<size_t>(kPattern[step])], at, 0.6, 0.22, 0.16);
  }
}

}  // namespace

audio::Clip music() {
  synth::Signal loop = synth::silence(kBar * kProgression.size());
  for (size_t bar = 0; bar < kProgression.size(); ++bar) {
    addBar(loop, kProgression[bar], static_cast<double>(bar) * kBar);
  }
  audio::Clip clip;
  clip.samples = synth::toPcm(loop, 0.5f);
  clip.loopable = true;
  return clip;
}

}  // namespace bd::scenes::sound

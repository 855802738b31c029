#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_synth.h"

namespace bd::audio_test {

// The tests' own sounds, of lengths that tell them apart: a steady tone each, loud enough for a
// device test to hear. The loops hold whole cycles, so they run on without a seam.
struct TestClip {
  const char* name;
  double seconds;
  bool loopable;
};

inline constexpr TestClip kTestClips[] = {
    {"tick", 0.04, false}, {"blip", 0.35, false}, {"chime", 0.45, false},
    {"thud", 0.9, false},  {"hum", 1.0, true},    {"tune", 4.0, true},
};

inline audio::Clip toneOf(const TestClip& c) {
  audio::synth::Signal tone = audio::synth::silence(c.seconds);
  audio::synth::addDrone(tone, 440.0, 1.0);
  if (!c.loopable) {
    audio::synth::fadeOut(tone, 0.005);
  }
  audio::Clip clip;
  clip.samples = audio::synth::toPcm(tone, 0.5f);
  clip.loopable = c.loopable;
  return clip;
}

inline void addTestClips(audio::AudioSystem& audio) {
  for (const TestClip& c : kTestClips) {
    audio.addClip(c.name, [c] { return toneOf(c); });
  }
}

// Sends the default log to `sink` for the life of the object, as the game's log does to
// standard error, and puts the previous logger back afterwards.
class LogInto {
 public:
  explicit LogInto(spdlog::sink_ptr sink) : previous_(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>("audio_test", std::move(sink));
    logger->set_pattern("[%l] %v");
    logger->set_level(spdlog::level::info);
    spdlog::set_default_logger(logger);
  }
  ~LogInto() { spdlog::set_default_logger(previous_); }
  LogInto(const LogInto&) = delete;
  LogInto& operator=(const LogInto&) = delete;

 private:
  std::shared_ptr<spdlog::logger> previous_;
};

// The log lines written while it lives.
class LogLines {
 public:
  LogLines() : redirect_(std::make_shared<spdlog::sinks::ostream_sink_st>(text_)) {}
  std::string text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  LogInto redirect_;
};

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

inline size_t countOf(const std::string& text, std::string_view what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace bd::audio_test

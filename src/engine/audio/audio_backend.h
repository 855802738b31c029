#pragma once

#include <cstdint>
#include <string_view>

namespace bd::audio {

struct Clip;

// A sound started by the audio system; 0 is no sound.
using VoiceId = uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// How one sound plays. The system clamps these before a backend sees them, so that every backend
// is given values its device accepts and the timing rule sees the same numbers.
struct VoiceSettings {
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;

  bool operator==(const VoiceSettings&) const = default;
};

// Where sound goes. The audio system keeps the timing of every voice itself, so a backend only
// makes the noise; whether a voice is playing never depends on which backend is in use.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view name() const = 0;
  // The voice starts at the beginning of the clip.
  virtual void start(VoiceId voice, const Clip& clip, const VoiceSettings& settings) = 0;
  virtual void adjust(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setMasterVolume(float volume) = 0;
};

// Makes no sound: for headless runs, unit tests and machines without an audio device.
class SilentBackend final : public AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }
  void start(VoiceId, const Clip&, const VoiceSettings&) override {}
  void adjust(VoiceId, const VoiceSettings&) override {}
  void stop(VoiceId) override {}
  void setMasterVolume(float) override {}
};

}  // namespace bd::audio

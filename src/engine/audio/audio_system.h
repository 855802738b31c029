#pragma once

#include <cstddef>
#include <functional>  // std::less<> for the clip names
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/playhead.h"
#include "engine/core/clock.h"
#include "engine/core/worker_threads.h"

namespace bd::audio {

enum class AudioMode {
  Silent,  // never opens a device, as in a headless run
  Device,  // the default audio device, or silent when there is none
};

// Pitches a device accepts; the timing uses the same clamped value, so it matches the sound.
inline constexpr float kMinPitch = 0.05f;
inline constexpr float kMaxPitch = 8.0f;

// The engine's sound: the clip library, the voices that play and the backend they play on. Until
// `start` it is silent. Every voice's timing is kept here in unscaled game time, the same for every
// backend, so scripted runs see the same `isPlaying` with or without a device.
class AudioSystem {
 public:
  explicit AudioSystem(const Clock& clock);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Chooses the backend, once per run. Each way of ending up silent says why on one log line.
  void start(AudioMode mode);
  // Begins opening the device beside the caller, so that the clips are made and the device
  // found while the window opens; `start` then takes what was opened. Until then the clips are
  // the opening's own: a sound played meanwhile waits for it.
  void startOpening();
  // For a window's frames: the one after the first picture begins opening the device and the
  // next takes it, so that finding the device and making the clips cost the first picture
  // nothing. A sound played before then waits for the opening, as with `startOpening`.
  void frameShown();
  bool started() const { return started_; }
  bool deviceOpen() const { return deviceOpen_; }
  std::string_view backendName() const;

  // A sound the game can play by name, made with the others on first use: added at start-up,
  // before anything plays or the device opens. False, with a message, when it is refused.
  bool addClip(std::string name, ClipDesign design);
  // Makes the clips on first use, so engines that never play a sound do not pay for them.
  const ClipLibrary& clips();

  // kNoVoice for a clip that does not exist; that is logged once per name.
  VoiceId play(std::string_view clip, const VoiceSettings& settings);
  void adjust(VoiceId voice, const VoiceSettings& settings);
  void stop(VoiceId voice);
  bool isPlaying(VoiceId voice) const;
  // How many voices of a clip are playing now, on any backend.
  size_t playingCount(std::string_view clip) const;
  // Voices not yet released, finished ones included until the next `play`.
  size_t voiceCount() const { return voices_.size(); }

  // 0 to 1; applies to every voice, now and later.
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }

 private:
  struct Voice {
    const Clip* clip;  // in the library, which never changes once made
    Playhead playhead;
    VoiceSettings settings;
  };

  // The device being opened beside the game, and why there is none once it is done.
  struct Opening {
    std::unique_ptr<AudioBackend> device;
    std::string why;
    std::unique_ptr<BackgroundWork> work;
  };

  double now() const { return clock_.unscaledTime; }
  void takeOpened();
  void releaseFinished();
  void reportUnknownClip(std::string_view clip);

  const Clock& clock_;
  ClipLibrary clips_;
  std::unique_ptr<AudioBackend> backend_;
  bool started_ = false;
  bool deviceOpen_ = false;
  float masterVolume_ = 1.0f;
  std::map<VoiceId, Voice> voices_;
  VoiceId lastVoice_ = kNoVoice;
  std::set<std::string, std::less<>> reportedClips_;
  // Last, so that an opening still under way is finished before what it uses goes.
  std::unique_ptr<Opening> opening_;
};

// Brings settings into the range every backend accepts.
VoiceSettings clamped(const VoiceSettings& settings);

}  // namespace bd::audio

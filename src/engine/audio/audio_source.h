#pragma once

#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"

namespace bd::audio {

// Plays a clip of the engine's library on its object. Changes to volume, pitch and loop while it
// plays are heard from the next frame.
class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  // Plays when the source starts, and again each time it is switched back on: a looping source
  // on an object that comes and goes, such as music, is heard whenever the object is there.
  bool playOnStart = false;

  // From the beginning, even when already playing. A source that is off plays nothing.
  void play();
  void stop();
  bool isPlaying() const;

  static void describe(TypeBuilder<AudioSource>& type);
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  VoiceSettings settings() const { return {volume, pitch, loop}; }

  VoiceId voice_ = kNoVoice;
  bool started_ = false;
};

}  // namespace bd::audio

/*
 * Ties a component to at most one voice of the audio system. voice_ holds that voice's id, or
 * kNoVoice; play() replaces it, onFrame() passes on the current settings, and switching off or
 * destroying the source stops it.
 */
#include "engine/audio/audio_source.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"

namespace bd::audio {

void AudioSource::describe(TypeBuilder<AudioSource>& type) {
  type.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnStart", &AudioSource::playOnStart)
      .computed("isPlaying", FieldKind::Plain, [](AudioSource& s) { return s.isPlaying(); });
}

// The old voice stops even when the source turns out to be off.
void AudioSource::play() {
  stop();
  if (!isActiveAndEnabled()) {
    spdlog::debug("the AudioSource on '{}' is off, so '{}' does not play", gameObject().name(),
                  clip);
    return;
  }
  voice_ = scene().system<AudioSystem>().play(clip, settings());
}

void AudioSource::stop() {
  if (voice_ != kNoVoice) {
    scene().system<AudioSystem>().stop(voice_);
    voice_ = kNoVoice;
  }
}

bool AudioSource::isPlaying() const {
  return voice_ != kNoVoice && scene().system<AudioSystem>().isPlaying(voice_);
}

// The first time the source comes up it waits for its start, as every component does.
void AudioSource::onEnable() {
  // Without the started_ check, a source enabled before its start would play here and again from
  // onStart().
  if (started_ && playOnStart) {
    play();
  }
}

void AudioSource::onStart() {
  started_ = true;
  if (playOnStart) {
    play();
  }
}

void AudioSource::onFrame() {
  if (voice_ == kNoVoice) {
    return;
  }
  if (isPlaying()) {
    // Sent every frame without comparing, since the system ignores settings that have not changed.
    scene().system<AudioSystem>().adjust(voice_, settings());
  } else {
    stop();  // gives the device its voice back
  }
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::onDestroy() {
  // Does nothing when onDisable() has already cleared voice_.
  stop();
}

}  // namespace bd::audio

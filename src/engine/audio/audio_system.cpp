/*
 * Keeps the library of clips and the timing of every voice, and passes the sound on to a backend.
 * It begins with the silent backend and opens the OpenAL device in background work, which also
 * makes the clips. Until takeOpened() has finished that work, clips_ belongs to it, so addClip()
 * and clips() call takeOpened() first. Voices live in voices_ with their playheads, so playing and
 * stopping work the same before and after the device arrives.
 */
#include "engine/audio/audio_system.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/driver_quiet.h"
#include "engine/audio/openal_backend.h"

namespace bd::audio {

VoiceSettings clamped(const VoiceSettings& settings) {
  VoiceSettings result = settings;
  result.volume = std::clamp(settings.volume, 0.0f, 1.0f);
  result.pitch = std::clamp(settings.pitch, kMinPitch, kMaxPitch);
  return result;
}

AudioSystem::AudioSystem(const Clock& clock)
    : clock_(clock), backend_(std::make_unique<SilentBackend>()) {}

AudioSystem::~AudioSystem() = default;

// Finishes an opening already under way, whatever the mode; otherwise the first call decides. A
// silent start sets started_ too, which keeps frameShown() from opening a device later.
void AudioSystem::start(AudioMode mode) {
  if (opening_) {
    takeOpened();
    return;
  }
  if (started_) {
    spdlog::debug("sound was already started on '{}'", backendName());
    return;
  }
  if (mode == AudioMode::Silent) {
    started_ = true;
    spdlog::info("sound is off: running headless");
    return;
  }
  startOpening();
  takeOpened();
}

void AudioSystem::startOpening() {
  if (started_) {
    return;
  }
  started_ = true;
  // Set here, not on the opening's thread: changing the environment while another thread reads
  // it is not safe, and OpenAL Soft reads its log level once, when it starts.
  quietOpenAlLog();
  opening_ = std::make_unique<Opening>();
  // The work gets the plain pointer because takeOpened() moves opening_ away; the Opening itself
  // stays at the same address.
  opening_->work = std::make_unique<BackgroundWork>([this, opening = opening_.get()] {
    clips_.make();
    opening->device = OpenAlBackend::open(clips_, opening->why);
  });
}

// The first call only starts the opening, and the next one takes its result.
void AudioSystem::frameShown() {
  if (!started_) {
    startOpening();
  } else {
    takeOpened();
  }
}

void AudioSystem::takeOpened() {
  if (!opening_) {
    return;
  }
  // Must come before device and why are read, as the work writes both.
  opening_->work->finish();
  const std::unique_ptr<Opening> opened = std::move(opening_);
  if (!opened->device) {
    spdlog::warn("sound is off: {}", opened->why);
    return;
  }
  backend_ = std::move(opened->device);
  // A volume set earlier reached only the silent backend, so the new one is told here.
  backend_->setMasterVolume(masterVolume_);
  deviceOpen_ = true;
  // Sounds begun before the device opened join it from their beginning; for loops such as music
  // that is as good as on time.
  for (const auto& [voice, playing] : voices_) {
    if (playing.playhead.playing(now())) {
      backend_->start(voice, *playing.clip, playing.settings);
    }
  }
}

std::string_view AudioSystem::backendName() const {
  return backend_->name();
}

bool AudioSystem::addClip(std::string name, ClipDesign design) {
  takeOpened();
  return clips_.add(std::move(name), std::move(design));
}

const ClipLibrary& AudioSystem::clips() {
  takeOpened();
  clips_.make();
  return clips_;
}

VoiceId AudioSystem::play(std::string_view clipName, const VoiceSettings& settings) {
  releaseFinished();
  // clips() may bring in the device. That happens before the new voice is in voices_, so
  // takeOpened() does not start it and the call below starts it just once.
  const Clip* clip = clips().find(clipName);
  if (clip == nullptr) {
    reportUnknownClip(clipName);
    return kNoVoice;
  }
  const VoiceSettings safe = clamped(settings);
  // Counts up before use, so the first id is 1 and kNoVoice is not given out.
  const VoiceId voice = ++lastVoice_;
  voices_.emplace(voice,
                  Voice{clip, Playhead(clip->seconds(), safe.pitch, safe.loop, now()), safe});
  backend_->start(voice, *clip, safe);
  return voice;
}

void AudioSystem::adjust(VoiceId voice, const VoiceSettings& settings) {
  auto found = voices_.find(voice);
  if (found == voices_.end() || !found->second.playhead.playing(now())) {
    return;
  }
  const VoiceSettings safe = clamped(settings);
  Voice& playing = found->second;
  // Compares clamped values: going from volume 2 to 3 is no change, since both play at 1.
  if (safe == playing.settings) {
    return;
  }
  playing.playhead.setPitch(safe.pitch, now());
  playing.playhead.setLoop(safe.loop, now());
  playing.settings = safe;
  backend_->adjust(voice, safe);
}

// An id that is unknown or already released is ignored, so the backend hears of each stop once.
void AudioSystem::stop(VoiceId voice) {
  if (voices_.erase(voice) > 0) {
    backend_->stop(voice);
  }
}

// A voice that has run out may still be in the map until the next play() clears it, so the
// playhead decides.
bool AudioSystem::isPlaying(VoiceId voice) const {
  auto found = voices_.find(voice);
  return found != voices_.end() && found->second.playhead.playing(now());
}

size_t AudioSystem::playingCount(std::string_view clip) const {
  return static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [&](const auto& v) {
    return v.second.clip->name == clip && v.second.playhead.playing(now());
  }));
}

void AudioSystem::setMasterVolume(float volume) {
  // std::clamp would let a NaN through, and the stored volume is handed to a later device.
  // Infinities are refused as well.
  if (!std::isfinite(volume)) {
    spdlog::warn("master volume {} is not a number; it stays {}", volume, masterVolume_);
    return;
  }
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->setMasterVolume(masterVolume_);
}

void AudioSystem::releaseFinished() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second.playhead.playing(now())) {
      ++it;
    } else {
      // The backend is told first, while the iterator still holds the id; erase then gives the
      // next position.
      backend_->stop(it->first);
      it = voices_.erase(it);
    }
  }
}

void AudioSystem::reportUnknownClip(std::string_view clip) {
  // insert() reports true only for a new name, so a clip asked for again and again is logged once.
  if (reportedClips_.insert(std::string(clip)).second) {
    spdlog::warn("there is no sound clip named '{}'; it plays nothing", clip);
  }
}

}  // namespace bd::audio

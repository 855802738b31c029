/*
 * Turns voices into OpenAL sources that play from buffers filled once in `open`. `open` brings up
 * the device, then the context, then the buffers, and gives up at the first step that fails. After
 * that `start` makes a source for a voice, `adjust` changes it and `stop` deletes it, the last two
 * finding it by voice id in `sources_`. A voice that got no source is missing from that map, so
 * later calls for it do nothing.
 */
#include "engine/audio/openal_backend.h"

#include <spdlog/spdlog.h>

#include "engine/audio/clip_library.h"

namespace bd::audio {

namespace {

void applySettings(ALuint source, const VoiceSettings& settings) {
  alSourcef(source, AL_GAIN, settings.volume);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace

void OpenAlBackend::DeviceCloser::operator()(ALCdevice* device) const {
  alcCloseDevice(device);
}

void OpenAlBackend::ContextCloser::operator()(ALCcontext* context) const {
  // A context must not be current when it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::open(const ClipLibrary& clips, std::string& why) {
  // Both before the first OpenAL call: OpenAL Soft reads its log level once, when it starts.
  quietOpenAlLog();
  auto backend = std::make_unique<OpenAlBackend>(OnlyOpenMakesOne{});
  backend->device_.reset(alcOpenDevice(nullptr));
  if (!backend->device_) {
    why = "no audio device could be opened";
    return nullptr;
  }
  backend->context_.reset(alcCreateContext(backend->device_.get(), nullptr));
  if (!backend->context_ || alcMakeContextCurrent(backend->context_.get()) != ALC_TRUE) {
    why = "the audio device gave no context";
    // Dropping the half-built backend closes whatever was opened so far.
    return nullptr;
  }
  if (!backend->loadClips(clips, why)) {
    return nullptr;
  }
  const ALCchar* device = alcGetString(backend->device_.get(), ALC_DEVICE_SPECIFIER);
  spdlog::info("sound is on: {}", device != nullptr ? device : "the default device");
  return backend;
}

OpenAlBackend::~OpenAlBackend() {
  // Runs before the members go, so the context is still there. Sources go first, since OpenAL will
  // not delete a buffer that a source still uses.
  for (const auto& [voice, source] : sources_) {
    alDeleteSources(1, &source);
  }
  for (const auto& [clip, buffer] : buffers_) {
    alDeleteBuffers(1, &buffer);
  }
}

bool OpenAlBackend::loadClips(const ClipLibrary& clips, std::string& why) {
  for (const Clip& clip : clips.all()) {
    ALuint buffer = 0;
    // Clears any older error, so the check below speaks only for the call between.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
      why = "the audio device would not hold the sounds";
      return false;
    }
    // Recorded before the upload, so the destructor deletes the buffer even if the samples are
    // refused.
    buffers_.emplace(clip.name, buffer);
    const auto bytes = static_cast<ALsizei>(clip.samples.size() * sizeof(clip.samples[0]));
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(), bytes, clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      why = "the audio device refused the sound '" + clip.name + "'";
      return false;
    }
  }
  return true;
}

void OpenAlBackend::start(VoiceId voice, const Clip& clip, const VoiceSettings& settings) {
  auto buffer = buffers_.find(clip.name);
  if (buffer == buffers_.end()) {
    return;
  }
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    // The timing goes on regardless, so the game behaves the same; only this sound is lost.
    if (!reportedNoSource_) {
      spdlog::warn("the audio device has no free voice; some sounds are not heard");
      reportedNoSource_ = true;
    }
    return;
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->second));
  // Sounds are heard as if at the listener: the game does not place them in space.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  // Applied before the source plays, so the first moment already has the right volume and pitch.
  applySettings(source, settings);
  alSourcePlay(source);
  sources_.emplace(voice, source);
}

void OpenAlBackend::adjust(VoiceId voice, const VoiceSettings& settings) {
  if (auto found = sources_.find(voice); found != sources_.end()) {
    applySettings(found->second, settings);
  }
}

void OpenAlBackend::stop(VoiceId voice) {
  if (auto found = sources_.find(voice); found != sources_.end()) {
    alSourceStop(found->second);
    alDeleteSources(1, &found->second);
    sources_.erase(found);
  }
}

void OpenAlBackend::setMasterVolume(float volume) {
  // OpenAL multiplies this with each source's gain: 0.5 here and 0.5 on a voice give 0.25.
  alListenerf(AL_GAIN, volume);
}

}  // namespace bd::audio

#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/audio/driver_quiet.h"

namespace bd::audio {

class ClipLibrary;

// Sound through OpenAL Soft: one device and context, a buffer per clip, a source per voice.
class OpenAlBackend final : public AudioBackend {
  struct OnlyOpenMakesOne {
    explicit OnlyOpenMakesOne() = default;
  };

 public:
  // The default device with every clip loaded; null and the reason when that fails.
  static std::unique_ptr<OpenAlBackend> open(const ClipLibrary& clips, std::string& why);
  explicit OpenAlBackend(OnlyOpenMakesOne) {}
  ~OpenAlBackend() override;

  std::string_view name() const override { return "OpenAL"; }
  void start(VoiceId voice, const Clip& clip, const VoiceSettings& settings) override;
  void adjust(VoiceId voice, const VoiceSettings& settings) override;
  void stop(VoiceId voice) override;
  void setMasterVolume(float volume) override;

 private:
  struct DeviceCloser {
    void operator()(ALCdevice* device) const;
  };
  struct ContextCloser {
    void operator()(ALCcontext* context) const;
  };

  bool loadClips(const ClipLibrary& clips, std::string& why);

  // Declared in the order they come up; they go down in reverse.
  QuietAlsa quietAlsa_;
  std::unique_ptr<ALCdevice, DeviceCloser> device_;
  std::unique_ptr<ALCcontext, ContextCloser> context_;
  std::map<std::string, ALuint, std::less<>> buffers_;
  std::map<VoiceId, ALuint> sources_;
  bool reportedNoSource_ = false;
};

}  // namespace bd::audio

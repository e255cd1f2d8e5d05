#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// The system's sound output through OpenAL Soft: one OpenAL source per voice, one buffer per
/// clip, listener-relative positions (distance attenuation is worked out by the scene), and the
/// EFX high-pass filter on each voice's direct path. It makes its context current: open one per
/// process.
class OpenALAudioDevice : public AudioDevice {
public:
  /// Opens the default output device; nullptr (with one line in `log`) when there is none.
  static std::unique_ptr<OpenALAudioDevice> open(Log& log);
  ~OpenALAudioDevice() override;
  OpenALAudioDevice(const OpenALAudioDevice&) = delete;
  OpenALAudioDevice& operator=(const OpenALAudioDevice&) = delete;

  std::string_view backendName() const override { return "openal"; }
  VoiceId startVoice(const AudioClipPtr& clip, double offsetSeconds, const VoiceParams& params) override;
  void updateVoice(VoiceId voice, const VoiceParams& params) override;
  void setVoicePaused(VoiceId voice, bool paused) override;
  void seekVoice(VoiceId voice, double seconds) override;
  void stopVoice(VoiceId voice) override;

  /// Whether the EFX high-pass filter is available (when not, voices play unfiltered).
  bool hasHighPass() const;

private:
  struct State;
  explicit OpenALAudioDevice(std::unique_ptr<State> state);

  std::unique_ptr<State> m_state;
};

}  // namespace engine

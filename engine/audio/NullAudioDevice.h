#pragma once

#include <map>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// A device that plays nothing but keeps what it was asked to play, for headless runs and tests.
class NullAudioDevice : public AudioDevice {
public:
  /// What one voice was last told.
  struct Voice {
    AudioClipPtr clip;
    bool paused = false;
    /// Where it was last started or moved to, seconds into the clip.
    double offset = 0.0;
    VoiceParams params;
  };

  std::string_view backendName() const override { return "null"; }
  VoiceId startVoice(const AudioClipPtr& clip, double offsetSeconds, const VoiceParams& params) override;
  void updateVoice(VoiceId voice, const VoiceParams& params) override;
  void setVoicePaused(VoiceId voice, bool paused) override;
  void seekVoice(VoiceId voice, double seconds) override;
  void stopVoice(VoiceId voice) override;

  /// The voices not yet stopped, by id.
  const std::map<VoiceId, Voice>& voices() const { return m_voices; }
  /// The voice with this id, or nullptr once stopped.
  const Voice* voice(VoiceId id) const;

private:
  std::map<VoiceId, Voice> m_voices;
  VoiceId m_nextId = 1;
};

}  // namespace engine

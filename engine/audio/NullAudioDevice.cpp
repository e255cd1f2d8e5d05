/*
 * Keeps a record of each requested voice in a map and makes no sound. Ids count up from 1 and are
 * not reused after a stop, so an update, pause, seek or stop with a stopped or unknown id changes
 * nothing.
 */
#include "engine/audio/NullAudioDevice.h"

namespace engine {

AudioDevice::VoiceId NullAudioDevice::startVoice(const AudioClipPtr& clip, double offsetSeconds,
                                                 const VoiceParams& params) {
  // Id 0 stands for no voice: counting starts at 1, so later calls with 0 find no entry.
  if (!clip) return 0;
  const VoiceId id = m_nextId++;
  m_voices.emplace(id, Voice{clip, false, offsetSeconds, params});
  return id;
}

void NullAudioDevice::updateVoice(VoiceId voice, const VoiceParams& params) {
  if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.params = params;
}

void NullAudioDevice::setVoicePaused(VoiceId voice, bool paused) {
  if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.paused = paused;
}

void NullAudioDevice::seekVoice(VoiceId voice, double seconds) {
  if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.offset = seconds;
}

void NullAudioDevice::stopVoice(VoiceId voice) { m_voices.erase(voice); }

const NullAudioDevice::Voice* NullAudioDevice::voice(VoiceId id) const {
  const auto it = m_voices.find(id);
  return it == m_voices.end() ? nullptr : &it->second;
}

}  // namespace engine

#include "engine/audio/OpenALAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// OpenAL Soft's high-pass is a low shelf at this fixed frequency whose gain (AL_HIGHPASS_GAINLF)
// we choose; a cutoff is mapped to the gain a first-order high-pass at that cutoff has here.
constexpr float kShelfReferenceHz = 250.0f;

float shelfGainFor(float cutoffHz) {
  const float r = kShelfReferenceHz / std::max(cutoffHz, 1.0f);
  return std::clamp(r / std::sqrt(1.0f + r * r), 0.0f, 1.0f);
}

struct Efx {
  LPALGENFILTERS genFilters = nullptr;
  LPALDELETEFILTERS deleteFilters = nullptr;
  LPALFILTERI filteri = nullptr;
  LPALFILTERF filterf = nullptr;
  ALuint filter = 0;
};

}  // namespace

struct OpenALAudioDevice::State {
  struct Voice {
    ALuint source = 0;
    float cutoff = -1.0f;  // the filter last put on the source; -1 before any
  };

  Log& log;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  Efx efx;
  std::unordered_map<const AudioClip*, std::pair<AudioClipPtr, ALuint>> buffers;
  std::unordered_map<VoiceId, Voice> voices;
  std::vector<ALuint> idle;
  VoiceId nextId = 1;

  explicit State(Log& l) : log(l) {}

  ALuint bufferFor(const AudioClipPtr& clip) {
    if (auto it = buffers.find(clip.get()); it != buffers.end()) return it->second.second;
    std::vector<std::int16_t> pcm(clip->sampleCount());
    std::transform(clip->samples().begin(), clip->samples().end(), pcm.begin(),
                   [](float s) { return static_cast<std::int16_t>(std::lround(s * 32767.0f)); });
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers.emplace(clip.get(), std::make_pair(clip, buffer));
    return buffer;
  }

  ALuint takeSource() {
    if (!idle.empty()) {
      const ALuint source = idle.back();
      idle.pop_back();
      return source;
    }
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;  // out of sources: this sound is not heard
    // Distance attenuation is the scene's; the device only places the sound around the head.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    return source;
  }

  void apply(Voice& voice, const VoiceParams& params) {
    const ALuint s = voice.source;
    alSourcef(s, AL_GAIN, std::clamp(params.gain, 0.0f, 1.0f));
    alSourcef(s, AL_PITCH, std::clamp(params.pitch, 1e-3f, kMaxPitch));
    // OpenAL's frame is right-handed with -Z ahead; ours is left-handed with +Z ahead.
    alSource3f(s, AL_POSITION, params.position.x, params.position.y, -params.position.z);
    alSourcei(s, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    const float cutoff = efx.filter ? std::max(params.highPassCutoff, 0.0f) : 0.0f;
    if (cutoff == voice.cutoff) return;
    voice.cutoff = cutoff;
    if (cutoff > 0.0f) {
      // The source copies the filter's values when it is attached, so one filter serves all.
      efx.filterf(efx.filter, AL_HIGHPASS_GAIN, 1.0f);
      efx.filterf(efx.filter, AL_HIGHPASS_GAINLF, shelfGainFor(cutoff));
      alSourcei(s, AL_DIRECT_FILTER, static_cast<ALint>(efx.filter));
    } else {
      alSourcei(s, AL_DIRECT_FILTER, AL_FILTER_NULL);
    }
  }

  Voice* find(VoiceId id) {
    const auto it = voices.find(id);
    return it == voices.end() ? nullptr : &it->second;
  }

  void loadEfx() {
    if (!alcIsExtensionPresent(device, "ALC_EXT_EFX")) return;
    efx.genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
    efx.deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
    efx.filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
    efx.filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
    if (!efx.genFilters || !efx.deleteFilters || !efx.filteri || !efx.filterf) return;
    alGetError();
    efx.genFilters(1, &efx.filter);
    efx.filteri(efx.filter, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
    if (alGetError() != AL_NO_ERROR) {
      efx.deleteFilters(1, &efx.filter);
      efx.filter = 0;
    }
  }
};

namespace {

// Without a sound card or a sound server every OpenAL backend would print its own failure on
// stderr; the game says it once instead. A chosen driver list (ALSOFT_DRIVERS, e.g. the wave
// recorder of the tests) is always tried.
bool soundOutputMayExist() {
  if (std::getenv("ALSOFT_DRIVERS") || std::getenv("PULSE_SERVER")) return true;
  if (std::filesystem::exists("/dev/snd")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  const std::filesystem::path dir = runtime;
  return std::filesystem::exists(dir / "pulse" / "native") || std::filesystem::exists(dir / "pipewire-0");
}

}  // namespace

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::open(Log& log) {
  if (!soundOutputMayExist()) {
    log.warning("audio: no sound device could be opened; the game runs silent");
    return nullptr;
  }
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // failures are reported in the one line below, not by the library
  auto state = std::make_unique<State>(log);
  state->device = alcOpenDevice(nullptr);
  if (!state->device) {
    log.warning("audio: no sound device could be opened; the game runs silent");
    return nullptr;
  }
  state->context = alcCreateContext(state->device, nullptr);
  if (!state->context || !alcMakeContextCurrent(state->context)) {
    log.warning("audio: the sound device gave no playback context; the game runs silent");
    if (state->context) alcDestroyContext(state->context);
    alcCloseDevice(state->device);
    return nullptr;
  }
  alDistanceModel(AL_NONE);
  state->loadEfx();
  if (!state->efx.filter) log.warning("audio: the sound device has no high-pass filter; sounds play unfiltered");
  return std::unique_ptr<OpenALAudioDevice>(new OpenALAudioDevice(std::move(state)));
}

OpenALAudioDevice::OpenALAudioDevice(std::unique_ptr<State> state) : m_state(std::move(state)) {}

OpenALAudioDevice::~OpenALAudioDevice() {
  State& s = *m_state;
  for (auto& [id, voice] : s.voices) s.idle.push_back(voice.source);
  for (ALuint source : s.idle) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  for (auto& [clip, entry] : s.buffers) alDeleteBuffers(1, &entry.second);
  if (s.efx.filter) s.efx.deleteFilters(1, &s.efx.filter);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(s.context);
  alcCloseDevice(s.device);
}

bool OpenALAudioDevice::hasHighPass() const { return m_state->efx.filter != 0; }

AudioDevice::VoiceId OpenALAudioDevice::startVoice(const AudioClipPtr& clip, double offsetSeconds,
                                                   const VoiceParams& params) {
  State& s = *m_state;
  if (!clip || clip->sampleCount() == 0) return 0;
  const ALuint buffer = s.bufferFor(clip);
  if (!buffer) return 0;
  const ALuint source = s.takeSource();
  if (!source) return 0;
  const VoiceId id = s.nextId++;
  State::Voice& voice = s.voices[id];
  voice.source = source;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  s.apply(voice, params);
  alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
  alSourcePlay(source);
  return id;
}

void OpenALAudioDevice::updateVoice(VoiceId id, const VoiceParams& params) {
  if (State::Voice* voice = m_state->find(id)) m_state->apply(*voice, params);
}

void OpenALAudioDevice::setVoicePaused(VoiceId id, bool paused) {
  State::Voice* voice = m_state->find(id);
  if (!voice) return;
  ALint state = 0;
  alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
  // A voice that ran out (in real time, before the scene's game time) must not restart.
  if (paused && state == AL_PLAYING) alSourcePause(voice->source);
  if (!paused && state == AL_PAUSED) alSourcePlay(voice->source);
}

void OpenALAudioDevice::seekVoice(VoiceId id, double seconds) {
  State::Voice* voice = m_state->find(id);
  if (!voice) return;
  ALint state = 0;
  alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
  alSourcef(voice->source, AL_SEC_OFFSET, static_cast<float>(seconds));
  if (state == AL_STOPPED) alSourcePlay(voice->source);
}

void OpenALAudioDevice::stopVoice(VoiceId id) {
  State& s = *m_state;
  const auto it = s.voices.find(id);
  if (it == s.voices.end()) return;
  const ALuint source = it->second.source;
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  alSourcei(source, AL_DIRECT_FILTER, AL_FILTER_NULL);
  s.voices.erase(it);
  s.idle.push_back(source);
}

}  // namespace engine

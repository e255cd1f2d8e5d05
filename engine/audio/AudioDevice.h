#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {

class Log;

/// How one playing voice sounds right now, as its scene worked it out from the source's settings,
/// the listener and the listener's filter.
struct VoiceParams {
  /// Linear gain 0..1: volume, one-shot scale and distance attenuation together.
  float gain = 1.0f;
  /// Playback-rate factor (1 = as recorded, 2 = an octave up), 0..kMaxPitch.
  float pitch = 1.0f;
  /// Where the sound comes from, in metres in the listener's axes (+X right, +Y up, +Z forward);
  /// the zero vector is straight ahead in the head, as flat 2D sound is.
  glm::vec3 position{0.0f};
  /// Cutoff of the high-pass filter in Hz; 0 when no filter applies.
  float highPassCutoff = 0.0f;
  /// Starts over at the end of the clip instead of ending.
  bool loop = false;
};

/// The highest pitch a voice is played at.
inline constexpr float kMaxPitch = 10.0f;

/// The sound output: voices that play clips. It renders only; whether a source is playing and
/// where its clip is are kept by the scene in game time (AudioScene), the same with every
/// backend. The Game owns one device and provides it to its scenes
/// (scene.provide<AudioDevice>(device)); it must outlive them.
class AudioDevice {
public:
  /// Names one voice of this device; 0 names none.
  using VoiceId = std::uint32_t;

  virtual ~AudioDevice() = default;

  /// "openal" or "null".
  virtual std::string_view backendName() const = 0;
  /// Starts `clip` at `offsetSeconds` into it; returns 0 when no voice could be had.
  virtual VoiceId startVoice(const AudioClipPtr& clip, double offsetSeconds, const VoiceParams& params) = 0;
  /// Applies new gain, pitch, position, filter and looping to a playing voice.
  virtual void updateVoice(VoiceId voice, const VoiceParams& params) = 0;
  /// Holds or resumes a voice where it is.
  virtual void setVoicePaused(VoiceId voice, bool paused) = 0;
  /// Moves a voice to `seconds` into its clip.
  virtual void seekVoice(VoiceId voice, double seconds) = 0;
  /// Silences a voice and frees it; its id is not used again.
  virtual void stopVoice(VoiceId voice) = 0;
};

/// Which device to open.
enum class AudioBackend {
  OpenAL,  ///< the system's sound output through OpenAL Soft
  Null,    ///< nothing is heard (headless runs, tests)
};

/// Opens a device. When the OpenAL device cannot be opened, writes one line to `log` and returns
/// a null device, so that the game runs silent.
std::unique_ptr<AudioDevice> openAudioDevice(AudioBackend backend, Log& log);

}  // namespace engine

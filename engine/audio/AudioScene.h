#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class AudioListener;
class AudioSource;
class Scene;

/// The audio of one scene, kept beside it (Scene::extension) and stepped with it: the voices its
/// sources play, their place in their clips in game time, and once a frame their gain, pitch,
/// filter and position relative to the listener, handed to the device.
///
/// The device and the clips are services of the scene (Scene::provide<AudioDevice>,
/// Scene::provide<AudioClipLibrary>): the device is looked up on first use, the clips each time a
/// clip is named. Without them the scene plays on a null device of its own and uses the standard
/// clips, so sources work (silently) anyway.
class AudioScene : public SceneSystem {
public:
  AudioScene();
  ~AudioScene() override;
  AudioScene(const AudioScene&) = delete;
  AudioScene& operator=(const AudioScene&) = delete;

  /// The audio of `scene`, made and added to its systems on first use. SceneSetup calls it once
  /// the services are provided, so that it binds the provided device and clips.
  static AudioScene& of(Scene& scene);

  AudioDevice& device() { return *m_device; }
  /// The clips that clip names are looked up in.
  AudioClipLibrary& clips();
  /// The clip named `name`, or nullptr (with one warning line per unknown name).
  AudioClipPtr findClip(std::string_view name);

  /// The listener in use: the first enabled AudioListener on an active object, or nullptr (then
  /// the listener sits at the world origin, facing +Z).
  AudioListener* listener() const;
  /// Cutoff in Hz of the high-pass filter applied to every voice: that of an enabled
  /// AudioHighPassFilter on the listener's object; 0 when there is none.
  float highPassCutoff() const;

  /// Advances every voice by the frame's game time times its pitch, ends the ones whose clip is
  /// over, and hands the device each voice's new gain, pitch, filter and position.
  void frameStep() override;
  SystemOrder order() const override { return SystemOrder::Audio; }

  /// Playback on behalf of a source. play() replaces the source's clip voice (from the start);
  /// a one-shot plays beside it, once, at its volume times `volumeScale`.
  void play(AudioSource& source, AudioClipPtr clip, bool oneShot, float volumeScale);
  /// Stops every voice of the source (clip and one-shots).
  void stop(AudioSource& source);
  /// Holds or resumes every voice of the source.
  void setPaused(AudioSource& source, bool paused);
  /// A voice of the source is sounding (paused ones are not).
  bool isPlaying(const AudioSource& source) const;
  /// A voice of the source is held by setPaused.
  bool isPaused(const AudioSource& source) const;
  /// Seconds into the clip of the source's clip voice; 0 when it has none.
  double time(const AudioSource& source) const;
  /// Moves the clip voice to `seconds` into its clip (clamped to the clip).
  void setTime(AudioSource& source, double seconds);
  /// Voices playing or paused in this scene.
  std::size_t voiceCount() const { return m_voices.size(); }

  /// Listeners enter while enabled on an active object (AudioListener does this itself).
  void addListener(AudioListener& listener);
  void removeListener(AudioListener& listener);

private:
  struct Voice {
    AudioSource* source = nullptr;
    AudioClipPtr clip;
    AudioDevice::VoiceId id = 0;
    double time = 0.0;
    float volumeScale = 1.0f;
    bool oneShot = false;
    bool paused = false;
    double since = 0.0;  // game time up to which `time` counts
  };
  struct Ear;

  void bind(Scene& scene);
  double now() const;
  VoiceParams paramsFor(const Voice& voice, const Ear& ear) const;
  Ear currentEar() const;
  /// Brings a voice's time up to `until`; false when its clip has ended.
  bool advance(Voice& voice, double until) const;
  /// Where the voice is at `until`, without changing it.
  double timeAt(const Voice& voice, double until) const;
  std::vector<Voice>::iterator clipVoice(const AudioSource& source);
  std::vector<Voice>::const_iterator clipVoice(const AudioSource& source) const;
  /// Stops the voice on the device and forgets it.
  std::vector<Voice>::iterator finish(std::vector<Voice>::iterator voice);

  Scene* m_scene = nullptr;
  std::unique_ptr<AudioDevice> m_ownDevice;
  std::unique_ptr<AudioClipLibrary> m_ownClips;
  AudioDevice* m_device = nullptr;
  std::vector<Voice> m_voices;
  std::vector<AudioListener*> m_listeners;
  std::set<std::string, std::less<>> m_reportedMissing;
};

}  // namespace engine

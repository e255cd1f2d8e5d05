#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Plays clips at its object's position. Its clip is named (`clip` = "engine_low") and found in
/// the scene's clip library when it starts playing. Playback runs in game time on every backend,
/// so isPlaying() and time() read the same with a sound card, without one, and in tests.
/// Disabling the source or deactivating its object stops it; enabling it again with
/// `playOnAwake` plays its clip again.
class AudioSource : public Behaviour {
public:
  /// Name of the clip play() plays; empty for none.
  std::string clip;
  /// Starts over at the end of the clip instead of stopping.
  bool loop = false;
  /// Loudness 0..1 (values outside are clamped when played).
  float volume = 1.0f;
  /// Playback-rate factor: 2 plays an octave higher and twice as fast; 0..kMaxPitch.
  float pitch = 1.0f;
  /// 0 = flat 2D sound, the same everywhere; 1 = full 3D sound, panned and fading with distance;
  /// between, a blend of the two.
  float spatialBlend = 0.0f;
  /// Plays the clip when the source is enabled (first at scene start).
  bool playOnAwake = true;
  /// Metres within which 3D sound is at full volume; beyond, it falls as minDistance / distance.
  float minDistance = 1.0f;
  /// Metres beyond which 3D sound falls no further.
  float maxDistance = 500.0f;

  static void describe(ClassBuilder<AudioSource>& c);

  /// Plays `clip` from its start (restarting it when it is playing); one-shots play on. Does
  /// nothing on a disabled source, an inactive object or an empty clip name; an unknown name
  /// logs one warning.
  void play();
  /// Stops the clip and every one-shot of this source.
  void stop();
  /// Holds the clip and the one-shots where they are; unPause() resumes them.
  void pause();
  void unPause();
  /// The clip or a one-shot is sounding (not while paused).
  bool isPlaying() const;
  /// Plays the named clip once beside the source's own clip, at volume × volumeScale; one-shots
  /// may overlap.
  void playOneShot(std::string_view clipName, float volumeScale = 1.0f);
  void playOneShot(const AudioClipPtr& clipData, float volumeScale = 1.0f);
  /// Seconds into the clip being played (or held); 0 when none is.
  float time() const;
  /// Moves the playing clip to `seconds` (clamped to its length).
  void setTime(float seconds);

  /// Plays a clip once at a world point on a temporary 3D source (an object named
  /// "One shot audio") that removes itself when the clip has finished. Returns that object, or an
  /// empty handle when the clip is unknown.
  static ObjectHandle playClipAtPoint(Scene& scene, std::string_view clipName, const glm::vec3& worldPoint,
                                      float volume = 1.0f);

  /// Destroys this source's object when nothing plays on it any more (used by playClipAtPoint).
  bool removesObjectWhenDone() const { return m_removeObjectWhenDone; }

protected:
  void onEnable() override;
  void onDisable() override;

private:
  bool m_removeObjectWhenDone = false;
};

}  // namespace engine

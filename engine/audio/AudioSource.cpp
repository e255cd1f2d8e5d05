/*
 * Passes a source's calls on to its scene's AudioScene, which holds the voices and their time; the
 * source keeps only settings. Volume, pitch, looping, blend and distances are read from it again
 * each frame, so changes are heard while a clip plays. A changed clip name waits for the next
 * play(), as a voice holds the clip it started with.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("spatialBlend", &AudioSource::spatialBlend)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("minDistance", &AudioSource::minDistance)
      .field("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::play() {
  if (!isActiveAndEnabled()) return;
  AudioScene& audio = AudioScene::of(scene());
  audio.play(*this, audio.findClip(clip), false, 1.0f);
}

void AudioSource::stop() { AudioScene::of(scene()).stop(*this); }

void AudioSource::pause() { AudioScene::of(scene()).setPaused(*this, true); }

void AudioSource::unPause() { AudioScene::of(scene()).setPaused(*this, false); }

bool AudioSource::isPlaying() const { return AudioScene::of(scene()).isPlaying(*this); }

void AudioSource::playOneShot(std::string_view clipName, float volumeScale) {
  // Checked here as well as in the overload, so a disabled source neither looks up the clip nor
  // logs a warning.
  if (!isActiveAndEnabled()) return;
  playOneShot(AudioScene::of(scene()).findClip(clipName), volumeScale);
}

void AudioSource::playOneShot(const AudioClipPtr& clipData, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  AudioScene::of(scene()).play(*this, clipData, true, volumeScale);
}

float AudioSource::time() const { return static_cast<float>(AudioScene::of(scene()).time(*this)); }

void AudioSource::setTime(float seconds) { AudioScene::of(scene()).setTime(*this, seconds); }

ObjectHandle AudioSource::playClipAtPoint(Scene& scene, std::string_view clipName, const glm::vec3& worldPoint,
                                          float volume) {
  AudioScene& audio = AudioScene::of(scene);
  AudioClipPtr clipData = audio.findClip(clipName);
  // Looked up before the object is created, so an unknown name leaves nothing behind in the scene.
  if (!clipData) return {};
  GameObject& object = scene.createObject("One shot audio");
  object.transform().setPosition(worldPoint);
  AudioSource& source = object.addComponent<AudioSource>();
  source.playOnAwake = false;  // inside a scene load it wakes later, and must not start over then
  source.clip = clipData->name();
  source.volume = volume;
  source.spatialBlend = 1.0f;
  source.m_removeObjectWhenDone = true;
  // Played directly rather than through play(), which an object that has not woken yet refuses.
  audio.play(source, std::move(clipData), false, 1.0f);
  return object.handle();
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

// Voices point to their source without owning it, and every frame step reads through that pointer,
// so they must be dropped before the source goes.
void AudioSource::onDisable() { stop(); }

}  // namespace engine

/*
 * Runs a scene's voices on the game clock and makes the device follow them. play() adds a voice;
 * each frameStep() moves the voices on, ends those past their clip and sends the others parameters
 * worked out from their source and the listener. The device is never asked for a position, so a
 * voice that got no device id keeps the same time, only unheard. Voices and the listener list
 * point to objects they do not own, so stop() and removeListener() must run before those objects
 * go. Callers enter through of(), which binds the scene and device that the other methods rely on.
 */
#include "engine/audio/AudioScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/StandardClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

constexpr float kMinCutoff = 10.0f;
constexpr float kMaxCutoff = 22000.0f;
constexpr float kSmallestDistance = 0.01f;  // metres; keeps minDistance / distance finite

// Shared by advance() and paramsFor(), so game time and the device run at the same rate. At pitch
// 0 a voice stands still without counting as paused.
float pitchOf(const AudioSource& source) { return std::clamp(source.pitch, 0.0f, kMaxPitch); }

}  // namespace

/// Where the scene is heard from, worked out once a frame.
struct AudioScene::Ear {
  glm::vec3 position{0.0f};
  // glm takes w first, so this is the identity rotation: without a listener, the world's axes
  // serve as the listener's.
  glm::quat inverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float cutoff = 0.0f;
};

AudioScene::AudioScene() = default;

AudioScene::~AudioScene() {
  // The scene has already let go of its systems and objects by now; only the device remains.
  if (m_device)
    for (const Voice& voice : m_voices)
      if (voice.id) m_device->stopVoice(voice.id);
}

AudioScene& AudioScene::of(Scene& scene) {
  AudioScene& audio = scene.extension<AudioScene>();
  // A null m_scene marks an audio that has just been made, so binding and addSystem() happen once
  // per scene.
  if (!audio.m_scene) audio.bind(scene);
  return audio;
}

void AudioScene::bind(Scene& scene) {
  m_scene = &scene;
  m_device = scene.service<AudioDevice>();
  if (!m_device) {
    m_ownDevice = std::make_unique<NullAudioDevice>();
    m_device = m_ownDevice.get();
  }
  scene.addSystem(this);
}

AudioClipLibrary& AudioScene::clips() {
  // The standard clips are synthesised only when a scene without a library first names a clip.
  // Asked for each time, so a library provided after the audio was bound is the one used.
  if (AudioClipLibrary* provided = m_scene->service<AudioClipLibrary>()) return *provided;
  if (!m_ownClips) m_ownClips = std::make_unique<AudioClipLibrary>(makeStandardClips());
  return *m_ownClips;
}

AudioClipPtr AudioScene::findClip(std::string_view name) {
  if (name.empty()) return nullptr;
  AudioClipPtr clip = clips().find(name);
  // emplace() reports true only for a name not yet in the set, which limits the log to one line
  // each. The lookup itself is repeated, so a clip added later is still found.
  if (!clip && m_reportedMissing.emplace(name).second)
    m_scene->log().warning("audio: no clip named \"" + std::string(name) + "\"");
  return clip;
}

AudioListener* AudioScene::listener() const { return m_listeners.empty() ? nullptr : m_listeners.front(); }

float AudioScene::highPassCutoff() const { return currentEar().cutoff; }

double AudioScene::now() const { return m_scene->clock().time(); }

AudioScene::Ear AudioScene::currentEar() const {
  Ear ear;
  const AudioListener* heard = listener();
  if (!heard) return ear;
  ear.position = heard->transform().position();
  ear.inverseRotation = glm::inverse(heard->transform().rotation());
  // Every frame: walked in place, as getComponents would allocate a list.
  for (const auto& component : heard->gameObject().components())
    if (const auto* filter = dynamic_cast<const AudioHighPassFilter*>(component.get());
        filter && filter->isActiveAndEnabled()) {
      // The first enabled filter wins. The lower limit also keeps it from giving 0, which would
      // mean no filter.
      ear.cutoff = std::clamp(filter->cutoffFrequency, kMinCutoff, kMaxCutoff);
      break;
    }
  return ear;
}

VoiceParams AudioScene::paramsFor(const Voice& voice, const Ear& ear) const {
  const AudioSource& source = *voice.source;
  VoiceParams params;
  float gain = std::clamp(source.volume, 0.0f, 1.0f) * std::max(voice.volumeScale, 0.0f);
  const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
  if (blend > 0.0f) {
    const glm::vec3 offset = ear.inverseRotation * (source.transform().position() - ear.position);
    const float nearest = std::max(source.minDistance, kSmallestDistance);
    // Raised to at least nearest, because std::clamp needs its lower bound not to exceed its upper
    // one.
    const float farthest = std::max(source.maxDistance, nearest);
    // With minDistance 2 and maxDistance 50, a source 1 m away gives 2/2 = 1, one at 8 m gives 2/8
    // = 0.25, and one at 100 m stays at 2/50 = 0.04.
    const float attenuation = nearest / std::clamp(glm::length(offset), nearest, farthest);
    // The flat part is heard in the middle of the head at full volume, the 3D part where the
    // source is and fading with distance.
    gain *= (1.0f - blend) + blend * attenuation;
    // At blend 0.5 a source 10 m to the right is placed 5 m to the right. Only direction and
    // spread change here, as fading with distance is already in the gain.
    params.position = offset * blend;
  }
  // Clamped after attenuation, so a one-shot scaled above 1 keeps its extra loudness at a
  // distance: 1.5 × 0.5 gives 0.75, not 0.5.
  params.gain = std::clamp(gain, 0.0f, 1.0f);
  params.pitch = pitchOf(source);
  params.highPassCutoff = ear.cutoff;
  params.loop = !voice.oneShot && source.loop;
  return params;
}

bool AudioScene::advance(Voice& voice, double until) const {
  if (voice.paused) return true;
  const double length = voice.clip->length();
  // The source's present pitch is applied to the whole span since the last update. A clock reading
  // before `since` counts as no time, so a voice never runs backwards.
  const double t = voice.time + std::max(0.0, until - voice.since) * pitchOf(*voice.source);
  // Moved up with the time, or the next call would count the same span again.
  voice.since = until;
  if (t < length) {
    voice.time = t;
    return true;
  }
  // An empty clip ends even when looping, since fmod by a zero length would give NaN.
  if (!voice.oneShot && voice.source->loop && length > 0.0) {
    // Keeps the overshoot so loops don't drift: 2.15 s into a 2 s clip becomes 0.15 s, and several
    // missed rounds are dropped at once.
    voice.time = std::fmod(t, length);
    return true;
  }
  voice.time = length;
  return false;
}

double AudioScene::timeAt(const Voice& voice, double until) const {
  // Advancing a copy lets time() be exact between frames, while ending the voice is left to
  // frameStep().
  Voice moved = voice;
  advance(moved, until);
  return moved.time;
}

void AudioScene::frameStep() {
  const double until = now();
  const Ear ear = currentEar();
  // Stopping a source erases from m_voices, so objects are destroyed only after the walk over the
  // voices is over.
  std::vector<AudioSource*> ended;
  for (auto it = m_voices.begin(); it != m_voices.end();) {
    if (!advance(*it, until)) {
      ended.push_back(it->source);
      it = finish(it);
      continue;
    }
    if (it->id) m_device->updateVoice(it->id, paramsFor(*it, ear));
    ++it;
  }
  for (AudioSource* source : ended)
    if (source->removesObjectWhenDone() && !isPlaying(*source) && !isPaused(*source))
      source->gameObject().destroy();
}

void AudioScene::play(AudioSource& source, AudioClipPtr clip, bool oneShot, float volumeScale) {
  // Returns before the previous voice is ended, so an unknown clip name leaves the current clip
  // playing.
  if (!clip) return;
  if (!oneShot)
    if (auto previous = clipVoice(source); previous != m_voices.end()) finish(previous);
  Voice voice;
  voice.source = &source;
  voice.clip = std::move(clip);
  voice.volumeScale = volumeScale;
  voice.oneShot = oneShot;
  voice.since = now();
  // Needs the source and scale set above, as paramsFor() reads them. An id of 0 is kept too: the
  // voice then runs unheard.
  voice.id = m_device->startVoice(voice.clip, 0.0, paramsFor(voice, currentEar()));
  m_voices.push_back(std::move(voice));
}

void AudioScene::stop(AudioSource& source) {
  for (auto it = m_voices.begin(); it != m_voices.end();)
    it = it->source == &source ? finish(it) : it + 1;
}

void AudioScene::setPaused(AudioSource& source, bool paused) {
  const double until = now();
  for (Voice& voice : m_voices) {
    if (voice.source != &source || voice.paused == paused) continue;
    // Its clip may have ended since the last frame; the frame step then ends it as usual.
    advance(voice, until);
    voice.paused = paused;
    // On resuming, advance() did nothing because the voice was still paused; resetting `since`
    // leaves the held time out. Held at 3 s and resumed at 10 s, the voice counts on from 10 s.
    voice.since = until;
    if (voice.id) m_device->setVoicePaused(voice.id, paused);
  }
}

// A one-shot started after setPaused() is not held, so this and isPaused() can both be true for
// one source.
bool AudioScene::isPlaying(const AudioSource& source) const {
  return std::any_of(m_voices.begin(), m_voices.end(),
                     [&](const Voice& v) { return v.source == &source && !v.paused; });
}

bool AudioScene::isPaused(const AudioSource& source) const {
  return std::any_of(m_voices.begin(), m_voices.end(),
                     [&](const Voice& v) { return v.source == &source && v.paused; });
}

double AudioScene::time(const AudioSource& source) const {
  const auto voice = clipVoice(source);
  return voice == m_voices.end() ? 0.0 : timeAt(*voice, now());
}

void AudioScene::setTime(AudioSource& source, double seconds) {
  const auto voice = clipVoice(source);
  if (voice == m_voices.end()) return;
  // Infinities and NaN go to the start; std::clamp alone would let NaN through.
  voice->time = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, static_cast<double>(voice->clip->length()));
  voice->since = now();
  if (voice->id) m_device->seekVoice(voice->id, voice->time);
}

std::vector<AudioScene::Voice>::iterator AudioScene::clipVoice(const AudioSource& source) {
  // Turns the const overload's result into a mutable iterator by its offset, so the search is
  // written once.
  return m_voices.begin() + (std::as_const(*this).clipVoice(source) - m_voices.cbegin());
}

// There is at most one match, because play() finishes the old clip voice before adding another.
std::vector<AudioScene::Voice>::const_iterator AudioScene::clipVoice(const AudioSource& source) const {
  return std::find_if(m_voices.begin(), m_voices.end(),
                      [&](const Voice& v) { return v.source == &source && !v.oneShot; });
}

std::vector<AudioScene::Voice>::iterator AudioScene::finish(std::vector<Voice>::iterator voice) {
  if (voice->id) m_device->stopVoice(voice->id);
  return m_voices.erase(voice);
}

void AudioScene::addListener(AudioListener& listener) {
  if (std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end())
    m_listeners.push_back(&listener);
}

// When the front listener leaves, the next one enabled takes over at the next reading of the ear.
void AudioScene::removeListener(AudioListener& listener) { std::erase(m_listeners, &listener); }

}  // namespace engine

#include "engine/anim/Animation.h"

#include <algorithm>
#include <span>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void Animation::describe(ClassBuilder<Animation>& c) {
  c.field("clipFile", &Animation::clipFile);
  c.field("clip", &Animation::clip);
  c.field("playAutomatically", &Animation::playAutomatically);
  c.field("wrapMode", &Animation::wrapMode);
  c.op("Play", &Animation::play);
  c.op("Stop", static_cast<void (Animation::*)()>(&Animation::stop));
}

Animation::Animation(const Animation& other)
    : Behaviour(other),
      clipFile(other.clipFile),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode) {
  for (const auto& s : other.m_states) {
    auto copy = std::make_unique<AnimationState>(s->name(), s->m_clip, s->wrapMode);
    copy->speed = s->speed;
    copy->layer = s->layer;
    m_states.push_back(std::move(copy));
    m_names.push_back(s->name());
  }
}

void Animation::onAwake() {
  if (clipFile.empty()) return;
  auto* library = scene().service<AnimationLibrary>();
  if (!library) {
    AnimationSystem::of(scene()).reportOnce("no clip library in this scene: \"" + clipFile + "\" on \"" +
                                            gameObject().name() + "\" has no clips");
    return;
  }
  for (const AnimationClipPtr& c : library->clipsOf(clipFile))
    if (!find(c->name)) addClip(c, c->name);
}

void Animation::onEnable() { AnimationSystem::of(scene()).add(*this); }
void Animation::onDisable() { AnimationSystem::of(scene()).remove(*this); }

void Animation::onStart() {
  // A clip played since the object was made (by the code that made it) is not overridden.
  if (playAutomatically && !clip.empty() && !isPlaying()) play(clip);
}

void Animation::addClip(AnimationClipPtr c, const std::string& name) {
  if (!c) return;
  removeClip(name);
  m_states.push_back(std::make_unique<AnimationState>(name, std::move(c), wrapMode));
  m_names.push_back(name);
  m_boundVersion = ~std::uint64_t(0);
}

void Animation::addClip(std::string_view reference, const std::string& name) {
  auto* library = scene().service<AnimationLibrary>();
  if (!library) {
    AnimationSystem::of(scene()).reportOnce("no clip library in this scene for \"" + std::string(reference) + "\"");
    return;
  }
  addClip(library->find(reference), name);
}

void Animation::removeClip(std::string_view name) {
  for (std::size_t i = m_names.size(); i-- > 0;)
    if (m_names[i] == name) {
      m_states.erase(m_states.begin() + std::ptrdiff_t(i));
      m_names.erase(m_names.begin() + std::ptrdiff_t(i));
      m_playingStale = true;
    }
}

AnimationState* Animation::find(std::string_view name) const {
  for (std::size_t i = 0; i < m_names.size(); ++i)
    if (m_names[i] == name) return m_states[i].get();
  return nullptr;
}

void Animation::setPlaying(AnimationState& s, bool playing) {
  if (s.m_enabled == playing) return;
  s.m_enabled = playing;
  m_playingStale = true;
}

const std::vector<AnimationState*>& Animation::playing() {
  if (m_playingStale) {
    m_playing.clear();
    for (const auto& s : m_states)
      if (s->m_enabled) m_playing.push_back(s.get());
    m_playingStale = false;
  }
  return m_playing;
}

AnimationState* Animation::require(std::string_view name) {
  if (AnimationState* s = find(name)) return s;
  AnimationSystem::of(scene()).reportOnce("\"" + gameObject().name() + "\" has no animation clip \"" +
                                          std::string(name) + "\"");
  return nullptr;
}

AnimationState* Animation::state(std::string_view name) { return require(name); }

void Animation::play(std::string_view name) {
  AnimationState* target = require(name);
  if (!target) return;
  for (const auto& s : m_states)
    if (s.get() != target && s->layer == target->layer) {
      setPlaying(*s, false);
      s->time = 0.0f;
      s->weight = 0.0f;
    }
  if (!target->m_enabled) target->time = 0.0f;
  setPlaying(*target, true);
  target->weight = 1.0f;
  target->m_fadeRate = 0.0f;
}

void Animation::crossFade(std::string_view name, float seconds) {
  if (seconds <= 0.0f) return play(name);
  AnimationState* target = require(name);
  if (!target) return;
  const float rate = 1.0f / seconds;
  for (AnimationState* s : playing())
    if (s != target && s->layer == target->layer) {
      s->m_fadeTarget = 0.0f;
      s->m_fadeRate = rate;
      s->m_stopWhenFaded = true;
    }
  if (!target->m_enabled) {
    target->time = 0.0f;
    target->weight = 0.0f;
    setPlaying(*target, true);
  }
  target->m_fadeTarget = 1.0f;
  target->m_fadeRate = rate;
  target->m_stopWhenFaded = false;
}

void Animation::stop() {
  for (const auto& s : m_states) {
    setPlaying(*s, false);
    s->time = 0.0f;
    s->weight = 0.0f;
    s->m_fadeRate = 0.0f;
  }
}

void Animation::stop(std::string_view name) {
  if (AnimationState* s = require(name)) {
    setPlaying(*s, false);
    s->time = 0.0f;
    s->weight = 0.0f;
    s->m_fadeRate = 0.0f;
  }
}

bool Animation::isPlaying() const {
  return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->m_enabled; });
}

bool Animation::isPlaying(std::string_view name) const {
  const AnimationState* s = find(name);
  return s && s->m_enabled;
}

float Animation::clipLength(std::string_view name) {
  const AnimationState* s = require(name);
  return s ? s->length() : 0.0f;
}

void Animation::setWrapMode(WrapMode mode) {
  wrapMode = mode;
  for (const auto& s : m_states) s->wrapMode = mode;
}

std::uint32_t Animation::addEndListener(EndListener listener) {
  m_endListeners.emplace_back(m_nextListener, std::move(listener));
  return m_nextListener++;
}

void Animation::removeEndListener(std::uint32_t id) {
  std::erase_if(m_endListeners, [id](const auto& entry) { return entry.first == id; });
}

void Animation::advance(float seconds) {
  // Listeners may add, remove or play clips, so the ends are announced after every state moved
  // and the pose is written, and each state is found again by name before its listeners run.
  std::vector<AnimationState*> ended;
  // A state that stops in moveOn (faded out) stays in the list until the loop is done.
  for (AnimationState* s : playing()) {
    const float before = s->time;
    moveOn(*s, seconds);
    const float length = s->length();
    const WrapMode mode = s->effectiveWrapMode();
    const bool looping = mode == WrapMode::Loop || mode == WrapMode::PingPong;
    const bool crossedEnd = looping ? std::floor(s->time / length) != std::floor(before / length)
                                    : (s->time >= length) != (before >= length);
    if (crossedEnd) ended.push_back(s);
  }
  sample();
  if (ended.empty()) return;
  std::vector<std::string> names;
  for (AnimationState* s : ended) {
    names.push_back(s->name());
    if (s->effectiveWrapMode() == WrapMode::Once) {
      setPlaying(*s, false);
      s->time = 0.0f;
      s->weight = 0.0f;
    }
  }
  for (const std::string& name : names)
    for (std::size_t i = 0; i < m_endListeners.size(); ++i) {
      const AnimationState* s = find(name);
      if (!s) break;  // a listener removed the clip
      const EndListener listener = m_endListeners[i].second;  // a listener may remove itself
      listener(*s);
    }
}

void Animation::moveOn(AnimationState& s, float seconds) {
  s.time += seconds * s.speed;
  if (s.m_fadeRate <= 0.0f) return;
  const float step = s.m_fadeRate * seconds;
  if (s.weight < s.m_fadeTarget)
    s.weight = std::min(s.weight + step, s.m_fadeTarget);
  else
    s.weight = std::max(s.weight - step, s.m_fadeTarget);
  if (s.weight != s.m_fadeTarget) return;
  s.m_fadeRate = 0.0f;
  if (s.m_stopWhenFaded) {
    setPlaying(s, false);
    s.time = 0.0f;
  }
}

void Animation::bind() {
  m_channels.clear();
  for (const auto& s : m_states) bindState(*s);
  m_boundVersion = gameObject().subtreeVersion();
}

void Animation::bindState(AnimationState& s) {
  const std::vector<AnimationTrack>& tracks = s.clip().tracks;
  s.m_channelOfTrack.assign(tracks.size(), -1);
  s.m_rotationTargets.assign(tracks.size(), nullptr);
  s.m_cursors.assign(tracks.size(), 0);
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    const AnimationTrack& track = tracks[t];
    GameObject* target = track.path.empty() ? &gameObject() : gameObject().findChild(track.path);
    if (!target) {
      AnimationSystem::of(scene()).reportOnce("clip \"" + s.clip().name + "\" on \"" + gameObject().name() +
                                              "\": no object \"" + track.path + "\"");
      continue;
    }
    MeshRenderer* renderer = nullptr;
    if (track.property == TrackProperty::Color && !(renderer = target->getComponent<MeshRenderer>())) {
      AnimationSystem::of(scene()).reportOnce("clip \"" + s.clip().name + "\": \"" + track.path +
                                              "\" has no MeshRenderer to colour");
      continue;
    }
    Transform* transform = &target->transform();
    int index = -1;
    for (std::size_t c = 0; c < m_channels.size(); ++c)
      if (m_channels[c].transform == transform && m_channels[c].property == track.property) index = int(c);
    if (index < 0) {
      index = int(m_channels.size());
      m_channels.push_back({transform, renderer, track.property});
    }
    s.m_channelOfTrack[t] = index;
    if (track.property == TrackProperty::Rotation) s.m_rotationTargets[t] = transform;
  }
}

void Animation::sample() {
  // Bindings hold pointers to the objects of the body's hierarchy; a change of its structure (an
  // object made, destroyed or moved within it) makes them stale, so they are found again. Changes
  // elsewhere in the scene leave them be: a town of bodies would otherwise rebind them all
  // whenever anything at all is made.
  if (m_boundVersion != gameObject().subtreeVersion()) bind();
  m_blend.clear();
  for (AnimationState* s : playing())
    if (s->weight > 0.0f) m_blend.push_back(s);
  if (m_blend.empty()) return;
  // Most bodies play one clip at a time: its samples are the pose, with nothing to blend.
  if (m_blend.size() == 1) return writeAlone(*m_blend.front());
  for (Channel& ch : m_channels) {
    ch.sum = glm::vec4(0.0f);
    ch.weight = 0.0f;
  }
  // Highest layer first (an insertion sort: a handful of clips, and no allocation per frame).
  for (std::size_t i = 1; i < m_blend.size(); ++i)
    for (std::size_t j = i; j > 0 && m_blend[j - 1]->layer < m_blend[j]->layer; --j)
      std::swap(m_blend[j - 1], m_blend[j]);
  // Each layer takes what it asks for of the weight the layers above left.
  for (std::size_t i = 0; i < m_blend.size();) {
    std::size_t end = i;
    while (end < m_blend.size() && m_blend[end]->layer == m_blend[i]->layer) ++end;
    gatherLayer(i, end);
    i = end;
  }
  write();
}

void Animation::samplePose(AnimationState& s) {
  const float at = s.sampleTime();
  const std::vector<AnimationTrack>& tracks = s.clip().tracks;
  m_pose.resize(tracks.size());
  for (std::size_t t = 0; t < tracks.size(); ++t) m_pose[t] = tracks[t].sample(at, s.m_cursors[t]);
}

void Animation::writeAlone(AnimationState& s) {
  // Sampling every track first and writing afterwards keeps the two loops short and independent
  // from one iteration to the next, which the processor overlaps far better than one loop that
  // does both. The transform normalises the rotations. The joints' transforms are asked for
  // first, so their loads overlap the sampling.
  for (const Transform* rotated : s.m_rotationTargets)
    if (rotated) rotated->prefetchForWrite();
  samplePose(s);
  for (std::size_t t = 0; t < m_pose.size(); ++t) {
    const glm::vec4& v = m_pose[t];
    if (Transform* rotated = s.m_rotationTargets[t]) {
      rotated->setLocalRotation(glm::quat(v.w, v.x, v.y, v.z));
    } else if (const int c = s.m_channelOfTrack[t]; c >= 0) {
      Channel& ch = m_channels[std::size_t(c)];
      ch.sum = v;
      ch.weight = 1.0f;
      writeChannel(ch);
    }
  }
}

void Animation::gatherLayer(std::size_t first, std::size_t end) {
  const auto layerStates = std::span(m_blend).subspan(first, end - first);
  // With one layer only, each clip's share is its weight: sharing in proportion, and the mean
  // taken when writing, come to the same pose, so the bookkeeping of layers is skipped.
  const bool onlyLayer = first == 0 && end == m_blend.size();
  if (!onlyLayer) {
    for (AnimationState* s : layerStates)
      for (int c : s->m_channelOfTrack)
        if (c >= 0) m_channels[std::size_t(c)].layerSum = 0.0f;
    for (AnimationState* s : layerStates)
      for (int c : s->m_channelOfTrack)
        if (c >= 0) m_channels[std::size_t(c)].layerSum += s->weight;
  }
  for (AnimationState* s : layerStates) {
    samplePose(*s);
    // Rotations are weighed as unit quaternions (in a loop of their own, which overlaps well).
    for (std::size_t t = 0; t < m_pose.size(); ++t)
      if (s->m_rotationTargets[t]) m_pose[t] = glm::normalize(m_pose[t]);
    for (std::size_t t = 0; t < m_pose.size(); ++t) {
      const int c = s->m_channelOfTrack[t];
      if (c < 0) continue;
      Channel& ch = m_channels[std::size_t(c)];
      float share = s->weight;
      if (!onlyLayer) {
        const float left = 1.0f - std::min(ch.weight, 1.0f);
        if (left <= 0.0f) continue;
        // A layer asking for more than is left shares what is left in proportion.
        share *= std::min(1.0f, left / ch.layerSum);
      }
      glm::vec4 value = m_pose[t];
      if (ch.property == TrackProperty::Rotation && glm::dot(ch.sum, value) < 0.0f) value = -value;
      ch.sum += value * share;
      (onlyLayer ? ch.weight : ch.weightPending) += share;
    }
  }
  if (onlyLayer) return;
  for (AnimationState* s : layerStates)
    for (int c : s->m_channelOfTrack)
      if (c >= 0) {
        Channel& ch = m_channels[std::size_t(c)];
        ch.weight += ch.weightPending;
        ch.weightPending = 0.0f;
      }
}

void Animation::write() {
  for (Channel& ch : m_channels)
    if (ch.weight > 0.0f) writeChannel(ch);
}

void Animation::writeChannel(Channel& ch) {
  // The gathered weight may fall short of 1 (a clip fading in under nothing else); the pose is
  // the weighted mean of what was gathered, so such a clip shows whole whatever its weight.
  switch (ch.property) {
    case TrackProperty::Position:
      ch.transform->setLocalPosition(glm::vec3(ch.sum) / ch.weight);
      break;
    case TrackProperty::Rotation:
      ch.transform->setLocalRotation(glm::quat(ch.sum.w, ch.sum.x, ch.sum.y, ch.sum.z));
      break;
    case TrackProperty::Scale:
      ch.transform->setLocalScale(glm::vec3(ch.sum) / ch.weight);
      break;
    case TrackProperty::Color:
      ch.renderer->color = ch.sum / ch.weight;
      break;
  }
}

}  // namespace engine

/*
 * Steps a scene's animators and animations from two lists of plain pointers, which add and remove
 * maintain. While frameStep runs, removal only clears a slot and additions go to the end, where a
 * loop still under way reaches them in the same pass. The cleared slots are swept out once both
 * loops are done.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

namespace engine {

// A null m_scene marks a system just made, so it is added to its scene only once.
AnimationSystem& AnimationSystem::of(Scene& scene) {
  AnimationSystem& system = scene.extension<AnimationSystem>();
  if (!system.m_scene) {
    system.m_scene = &scene;
    scene.addSystem(&system);
  }
  return system;
}

void AnimationSystem::frameStep() {
  const float seconds = m_scene->clock().deltaTime();
  m_stepping = true;
  // By index: a state change or a clip's end may enable or disable others while the loop runs.
  for (std::size_t i = 0; i < m_animators.size(); ++i)
    if (m_animators[i]) m_animators[i]->update(seconds);
  for (std::size_t i = 0; i < m_animations.size(); ++i)
    if (m_animations[i]) m_animations[i]->advance(seconds);
  m_stepping = false;
  std::erase(m_animators, nullptr);
  std::erase(m_animations, nullptr);
}

namespace {

// Skips an item already listed, which would otherwise be stepped twice a frame.
template <class T>
void addTo(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// While the frame loop runs, a removed entry is only cleared, so that indices stay put.
template <class T>
void removeFrom(std::vector<T*>& list, T& item, bool stepping) {
  const auto at = std::find(list.begin(), list.end(), &item);
  if (at == list.end()) return;
  if (stepping)
    *at = nullptr;
  else
    list.erase(at);
}

}  // namespace

void AnimationSystem::add(Animation& animation) { addTo(m_animations, animation); }
void AnimationSystem::remove(Animation& animation) { removeFrom(m_animations, animation, m_stepping); }
void AnimationSystem::add(Animator& animator) { addTo(m_animators, animator); }
void AnimationSystem::remove(Animator& animator) { removeFrom(m_animators, animator, m_stepping); }

// Entries cleared during the current step do not count.
std::size_t AnimationSystem::animationCount() const {
  return std::size_t(std::count_if(m_animations.begin(), m_animations.end(), [](auto* a) { return a != nullptr; }));
}

// The second member of insert's result is true only for a new text.
void AnimationSystem::reportOnce(const std::string& text) {
  if (m_reported.insert(text).second && m_scene) m_scene->log().warning(text);
}

}  // namespace engine

/*
 * Connects a behaviour to its object's scene, which is told of enabled changes and whose scheduler
 * runs the timed sequences. The behaviour keeps only their ids, and stops only sequences whose ids
 * it holds.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Behaviour::transform() const { return gameObject().transform(); }

Scene& Behaviour::scene() const { return gameObject().scene(); }

// Can be asked before attachment: the owner is tested first, and without one the answer is false.
bool Behaviour::isActiveAndEnabled() const { return m_enabled && m_owner && m_owner->activeInHierarchy(); }

void Behaviour::setEnabled(bool enabled) {
  if (enabled == m_enabled) return;
  m_enabled = enabled;
  if (m_owner) m_owner->scene().onEnabledChanged(*this);
}

SequenceId Behaviour::startSequence(Sequence sequence) {
  Scene& s = scene();
  if (!s.isLive() || !m_owner->activeInHierarchy() || m_destroyed) {
    s.log().warning("timed sequence not started: \"" + m_owner->name() + "\" is not active");
    return {};
  }
  SequenceScheduler& scheduler = s.sequences();
  // Sequences that end by themselves leave their ids here, so these are pruned before each start
  // to keep the list from growing.
  std::erase_if(m_sequences, [&](SequenceId id) { return !scheduler.isRunning(id); });
  const SequenceId id = scheduler.start(std::move(sequence));
  if (id) m_sequences.push_back(id);
  return id;
}

void Behaviour::stopSequence(SequenceId id) {
  auto it = std::find(m_sequences.begin(), m_sequences.end(), id);
  if (it == m_sequences.end()) return;
  m_sequences.erase(it);
  scene().sequences().stop(id);
}

void Behaviour::stopAllSequences() {
  if (m_sequences.empty()) return;
  SequenceScheduler& scheduler = scene().sequences();
  // The list is emptied first, so the loop walks a detached copy.
  for (SequenceId id : std::exchange(m_sequences, {})) scheduler.stop(id);
}

}  // namespace engine

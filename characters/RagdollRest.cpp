#include "characters/RagdollRest.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace characters {

namespace {
constexpr double kLookInterval = 0.5;  // seconds
}

void RagdollRest::describe(engine::ClassBuilder<RagdollRest>& c) { c.field("stillDistance", &RagdollRest::stillDistance); }

void RagdollRest::onStart() {
  collect(gameObject());
  startSequence(watch());
}

void RagdollRest::collect(const engine::GameObject& object) {
  if (object.getComponent<engine::Rigidbody>()) {
    m_parts.push_back(object.handle());
    m_seenAt.push_back(object.transform().position());
  }
  for (const engine::GameObject* child : object.children()) collect(*child);
}

engine::Sequence RagdollRest::watch() {
  int stillLooks = 0;
  while (true) {
    co_await engine::wait(kLookInterval);
    stillLooks = stillSinceLastLook() ? stillLooks + 1 : 0;
    if (stillLooks >= 2) sleepAll();
  }
}

bool RagdollRest::stillSinceLastLook() {
  bool still = true;
  for (std::size_t i = 0; i < m_parts.size(); ++i) {
    const engine::GameObject* part = m_parts[i].get();
    if (!part) continue;
    const glm::vec3 at = part->transform().position();
    still = still && glm::distance(at, m_seenAt[i]) <= stillDistance;
    m_seenAt[i] = at;
  }
  return still;
}

void RagdollRest::sleepAll() {
  for (const engine::ObjectHandle& handle : m_parts)
    if (const engine::GameObject* part = handle.get())
      if (auto* body = part->getComponent<engine::Rigidbody>(); body && !body->isSleeping()) body->sleep();
}

}  // namespace characters

#include "engine/physics/ContactDelivery.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A receiver must still be running: a behaviour disabled or destroyed by an earlier callback of
// the same step hears nothing more.
bool receives(const GameObject& object) { return object.activeInHierarchy() && !object.isDestroyed(); }

std::uint16_t hooksOn(const GameObject& object) {
  std::uint16_t hooks = 0;
  for (const auto& c : object.components()) hooks |= c->hooks();
  return hooks;
}

std::uint16_t hooksOfKind(bool trigger) { return trigger ? Behaviour::kTriggerHooks : Behaviour::kCollisionHooks; }

std::uint16_t stayHook(bool trigger) { return trigger ? Behaviour::kTriggerStayHook : Behaviour::kCollisionStayHook; }

}  // namespace

std::uint16_t ContactDelivery::hearingOf(const Collider& collider) {
  ColliderState& cs = *PhysicsAccess::state(collider);
  const std::uint64_t version = collider.scene().structureVersion();
  if (cs.hearingVersion != version) {
    // Whoever sendToSide would reach: the collider's object and its body's object.
    cs.hearingVersion = version;
    cs.hearing = hooksOn(collider.gameObject());
    if (cs.body && &cs.body->gameObject() != &collider.gameObject()) cs.hearing |= hooksOn(cs.body->gameObject());
  }
  return cs.hearing;
}

bool ContactDelivery::heard(const Collider& a, const Collider& b) const {
  const bool trigger = PhysicsAccess::state(a)->trigger || PhysicsAccess::state(b)->trigger;
  return ((hearingOf(a) | hearingOf(b)) & hooksOfKind(trigger)) != 0;
}

std::uint64_t ContactDelivery::keyOf(const Collider& a, const Collider& b) {
  const std::uint64_t x = a.serial(), y = b.serial();
  return x < y ? (x << 32) | y : (y << 32) | x;
}

void ContactDelivery::beginStep() {
  ++m_step;
  m_touchedThisStep.clear();
}

void ContactDelivery::touch(Collider& a, Collider& b, const ContactPoint& pointTowardsA, glm::vec3 velocityA,
                            glm::vec3 velocityB) {
  if (!heard(a, b)) return;
  const std::uint64_t key = keyOf(a, b);
  auto [it, inserted] = m_pairs.try_emplace(key);
  Pair& pair = it->second;
  if (inserted) {
    pair.a = &a;
    pair.b = &b;
    pair.isNew = true;
    PhysicsAccess::state(a)->pairs++;
    PhysicsAccess::state(b)->pairs++;
  }
  if (pair.seenInStep != m_step) {
    pair.seenInStep = m_step;
    pair.resting = false;
    pair.contacts.clear();
    pair.trigger = PhysicsAccess::state(a)->trigger || PhysicsAccess::state(b)->trigger;
    m_touchedThisStep.push_back(key);
  }
  // The pair keeps the orientation it was first found in.
  const bool flipped = pair.a != &a;
  ContactPoint p = pointTowardsA;
  if (flipped) p.normal = -p.normal;
  pair.contacts.push_back(p);
  pair.velocityOfBRelativeToA = flipped ? velocityA - velocityB : velocityB - velocityA;
}

void ContactDelivery::deliver() {
  for (std::uint64_t key : m_touchedThisStep) {
    Pair& pair = m_pairs.at(key);
    m_queue.push_back({key, pair.isNew ? Phase::Enter : Phase::Stay, {}});
    pair.isNew = false;
  }
  // A pair that was not touched has either come to rest (both sides still: it keeps touching as
  // it did) or ended. Resting pairs leave their list when touched again, or end when a side woke
  // and they no longer touch.
  m_stillResting.clear();
  m_ended.clear();
  for (const std::vector<std::uint64_t>* list : {&m_resting, &m_watched})
    for (std::uint64_t key : *list) {
      const auto it = m_pairs.find(key);
      if (it == m_pairs.end() || it->second.seenInStep == m_step) continue;  // gone, or touched again
      Pair& pair = it->second;
      if (!atRest(*pair.a) || !atRest(*pair.b)) {
        m_ended.push_back(key);
        continue;
      }
      if (!pair.resting) {
        pair.resting = true;
        pair.velocityOfBRelativeToA = glm::vec3(0.0f);  // sleeping bodies go into a step at rest
      }
      m_stillResting.push_back(key);
      if ((hearingOf(*pair.a) | hearingOf(*pair.b)) & stayHook(pair.trigger)) m_queue.push_back({key, Phase::Stay, {}});
    }
  for (std::uint64_t key : m_ended) queueExit(m_pairs.find(key));
  std::swap(m_resting, m_stillResting);
  m_watched = m_touchedThisStep;
  flushQueue();
}

void ContactDelivery::queueExit(std::unordered_map<std::uint64_t, Pair>::iterator it) {
  PhysicsAccess::state(*it->second.a)->pairs--;
  PhysicsAccess::state(*it->second.b)->pairs--;
  it->second.contacts.clear();
  m_queue.push_back({it->first, Phase::Exit, std::move(it->second)});
  m_pairs.erase(it);
}

void ContactDelivery::forget(Collider& collider) {
  if (PhysicsAccess::state(collider)->pairs == 0) return;
  for (auto it = m_pairs.begin(); it != m_pairs.end();) {
    Pair& pair = it->second;
    if (pair.a != &collider && pair.b != &collider) {
      ++it;
      continue;
    }
    queueExit(it++);
  }
  flushQueue();
}

void ContactDelivery::flushQueue() {
  // Callbacks may disable colliders, whose exits join the queue behind the events still due.
  if (m_delivering) return;
  m_delivering = true;
  for (std::size_t i = 0; i < m_queue.size(); ++i) {
    const Event event = std::move(m_queue[i]);
    if (event.phase == Phase::Exit) {
      send(event.exited, Phase::Exit);
      continue;
    }
    auto it = m_pairs.find(event.key);
    if (it != m_pairs.end()) send(it->second, event.phase);
  }
  m_queue.clear();
  m_delivering = false;
}

void ContactDelivery::send(const Pair& pair, Phase phase) {
  if (phase == Phase::Exit) {  // an exit carries its own copy of the pair
    sendToSide(*pair.a, *pair.b, pair, true, phase);
    sendToSide(*pair.b, *pair.a, pair, false, phase);
    return;
  }
  // Taken before the callbacks: they may end the pair and free `pair` (an exit is then queued).
  const auto key = keyOf(*pair.a, *pair.b);
  sendToSide(*pair.a, *pair.b, pair, true, phase);
  const auto it = m_pairs.find(key);
  if (it == m_pairs.end()) return;
  sendToSide(*it->second.b, *it->second.a, it->second, false, phase);
}

void ContactDelivery::sendToSide(Collider& self, Collider& other, const Pair& pair, bool selfIsA, Phase phase) {
  GameObject& own = self.gameObject();
  // A collider disabled while contacts were being delivered has already left the world when its
  // queued exit arrives: it has no physics state any more, only its object.
  const auto* selfState = PhysicsAccess::state(self);
  Rigidbody* body = selfState ? selfState->body : nullptr;
  // Taken first: callbacks may add or remove behaviours.
  m_receivers.clear();
  const std::uint16_t hook = pair.trigger ? (phase == Phase::Enter  ? Behaviour::kTriggerEnterHook
                                             : phase == Phase::Stay ? Behaviour::kTriggerStayHook
                                                                    : Behaviour::kTriggerExitHook)
                                          : (phase == Phase::Enter  ? Behaviour::kCollisionEnterHook
                                             : phase == Phase::Stay ? Behaviour::kCollisionStayHook
                                                                    : Behaviour::kCollisionExitHook);
  if (receives(own))
    for (const auto& c : own.components()) m_receivers.push_back(c.get());
  if (body && &body->gameObject() != &own && receives(body->gameObject()))
    for (const auto& c : body->gameObject().components()) m_receivers.push_back(c.get());
  if (m_receivers.empty()) return;

  if (!pair.trigger) {
    m_scratch.collider = &other;
    const auto* otherState = PhysicsAccess::state(other);
    m_scratch.rigidbody = otherState ? otherState->body : nullptr;
    m_scratch.contacts = pair.contacts;
    if (!selfIsA)
      for (ContactPoint& p : m_scratch.contacts) p.normal = -p.normal;
    m_scratch.relativeVelocity = selfIsA ? pair.velocityOfBRelativeToA : -pair.velocityOfBRelativeToA;
  }
  // Nested deliveries only queue (see flushQueue), so the list is not reused under this loop.
  for (Behaviour* b : m_receivers) {
    if (!(b->m_hooks & hook) || !b->m_enableCalled || b->m_destroyed || b->gameObject().isDestroyed()) continue;
    if (pair.trigger) {
      if (phase == Phase::Enter) b->onTriggerEnter(other);
      else if (phase == Phase::Stay) b->onTriggerStay(other);
      else b->onTriggerExit(other);
    } else {
      if (phase == Phase::Enter) b->onCollisionEnter(m_scratch);
      else if (phase == Phase::Stay) b->onCollisionStay(m_scratch);
      else b->onCollisionExit(m_scratch);
    }
  }
}

}  // namespace engine

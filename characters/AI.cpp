#include "characters/AI.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/AutoWayPoint.h"
#include "combat/Aim.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "foundation/SceneMessages.h"

namespace characters {

namespace {

using foundation::Receiver;
using foundation::Scope;

constexpr double kSearchSeconds = 3.0;

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

void setSpeed(engine::GameObject& self, float value, Receiver receiver) {
  foundation::send(self, "SetSpeed", value, Scope::Object, receiver);
}

}  // namespace

void AI::onStart() {
  if (!target.get())
    if (engine::GameObject* tagged = scene().findWithTag(targetTag())) target = tagged->handle();
  startSequence(Patrol());
}

engine::Animation* AI::animation() const {
  if (auto* own = gameObject().getComponent<engine::Animation>()) return own;
  return gameObject().getComponentInChildren<engine::Animation>();
}

bool AI::CanSeeTarget() const {
  const engine::GameObject* seen = target.get();
  // A target made after the gunner's start (the player's drone) is found by its tag.
  if (!seen) seen = scene().findWithTag(targetTag());
  if (!seen) return false;
  if (checksForTarget() && seen->isDestroyed()) return false;
  return lineReaches(*seen, attackRange, engine::kDefaultRaycastLayers);
}

bool AI::lineReaches(const engine::GameObject& seen, float range, std::uint32_t layers) const {
  const glm::vec3 from = transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 line = seen.transform().position() - from;
  const float distance = glm::length(line);
  if (distance > range) return false;
  const auto hit =
      engine::raycastIgnoring(scene(), gameObject(), from, line, distance + 0.5f, layers, engine::QueryTriggers::Ignore);
  return hit && hit->object && (hit->object == &seen || hit->object->isDescendantOf(seen));
}

engine::Sequence AI::pause() { co_await engine::next_frame(); }

engine::Sequence AI::Patrol() {
  AutoWayPoint* node = AutoWayPoint::FindClosest(scene(), transform().position());
  if (!node) co_return;  // no waypoint within reach: the patrol stops
  engine::ObjectHandle current = node->gameObject().handle();
  for (;;) {
    engine::GameObject* waypoint = current.get();
    if (!waypoint) co_return;
    const glm::vec3 p = waypoint->transform().position();
    if (glm::distance(flat(p), flat(transform().position())) < pickNextWaypointDistance)
      if (AutoWayPoint* next = PickNextWaypoint(*waypoint->getComponent<AutoWayPoint>())) current = next->gameObject().handle();
    co_await patrolStep(current);
    co_await pause();
  }
}

engine::Sequence AI::patrolStep(engine::ObjectHandle goal) {
  if (CanSeeTarget()) co_await AttackPlayer();
  if (engine::GameObject* waypoint = goal.get()) MoveTowards(waypoint->transform().position());
}

AutoWayPoint* AI::PickNextWaypoint(AutoWayPoint& node) const {
  const glm::vec3 ahead = node.transform().forward();
  AutoWayPoint* best = &node;
  float bestDot = -10.0f;
  for (const engine::ObjectHandle& handle : node.connected) {
    engine::GameObject* other = handle.get();
    AutoWayPoint* candidate = other ? other->getComponent<AutoWayPoint>() : nullptr;
    if (!candidate || candidate == &node) continue;
    const glm::vec3 toward = other->transform().position() - transform().position();
    if (glm::dot(toward, toward) < 1e-8f) continue;
    const float d = glm::dot(ahead, glm::normalize(toward));
    if (d > bestDot) {  // the first of equal candidates wins
      bestDot = d;
      best = candidate;
    }
  }
  return best;
}

engine::Sequence AI::AttackPlayer() {
  if (!target.get())
    if (engine::GameObject* tagged = scene().findWithTag(targetTag())) target = tagged->handle();
  engine::GameObject* first = target.get();
  if (!first) co_return;
  glm::vec3 lastSeen = first->transform().position();
  for (;;) {
    if (!CanSeeTarget()) {
      co_await SearchPlayer(lastSeen);
      if (!CanSeeTarget()) {
        searchFailed();
        co_return;
      }
      co_await pause();
      continue;
    }
    const engine::GameObject* seen = target.get();
    if (!seen) {
      if (targetGone()) co_return;
      continue;
    }
    const float d = glm::distance(transform().position(), seen->transform().position());
    if (d > attackLimit()) co_return;
    engaging();
    lastSeen = seen->transform().position();
    if (d <= dontComeCloserRange)
      RotateTowards(lastSeen);
    else
      MoveTowards(lastSeen);
    const float off = combat::angleBetween(transform().forward(), flat(lastSeen - transform().position()));
    if (d < shootRange && off < shootAngle) co_await Shoot();
    co_await pause();
  }
}

engine::Sequence AI::SearchPlayer(glm::vec3 position) {
  const double until = scene().clock().time() + kSearchSeconds;
  while (scene().clock().time() < until) {
    MoveTowards(position);
    co_await pause();
    if (CanSeeTarget()) co_return;
  }
}

engine::Sequence AI::Shoot() {
  engine::Animation* body = animation();
  if (body) body->crossFade("shoot", 0.3f);
  co_await engine::wait(delayShootTime);
  foundation::send(gameObject(), "Fire", {}, Scope::Broadcast, Receiver::Required);
  const float length = body ? body->clipLength("shoot") : 0.0f;
  co_await engine::wait(std::max(0.0f, length - delayShootTime));
}

float AI::turnFactor() const { return rotationSpeed * scene().clock().deltaTime(); }

void AI::turn(glm::vec3 direction) {
  const glm::quat turned =
      glm::slerp(transform().rotation(), combat::lookRotation(direction), std::clamp(turnFactor(), 0.0f, 1.0f));
  // Upright: only the heading is kept.
  const glm::vec3 ahead = turned * glm::vec3(0.0f, 0.0f, 1.0f);
  transform().setRotation(combat::lookRotation(flat(ahead)));
}

void AI::RotateTowards(glm::vec3 position) {
  setSpeed(gameObject(), 0.0f, Receiver::Required);
  const glm::vec3 d = flat(position - transform().position());
  if (glm::length(d) < 0.1f) return;
  turn(d);
}

void AI::MoveTowards(glm::vec3 position) {
  const glm::vec3 d = flat(position - transform().position());
  if (glm::length(d) < 0.5f) {
    setSpeed(gameObject(), 0.0f, Receiver::Required);
    return;
  }
  turn(d);
  const glm::vec3 forward = transform().forward();
  // Slower while it still faces away from its goal.
  const float k = std::clamp(glm::dot(forward, glm::normalize(d)), 0.0f, 1.0f);
  const float top = moveSpeed();
  if (auto* controller = gameObject().getComponent<engine::CharacterController>()) controller->simpleMove(forward * top * k);
  setSpeed(gameObject(), top * k, Receiver::Optional);
}

}  // namespace characters

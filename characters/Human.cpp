#include "characters/Human.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/WaypointLoop.h"
#include "characters/ZombieRules.h"
#include "combat/Aim.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBounds.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/FieldRead.h"
#include "foundation/SceneMessages.h"

namespace characters {

void Human::nextTarget() {
  pCurrentPoint = nextWaypoint(pCurrentPoint);
  target = waypoint(pCurrentPoint);
}

engine::ObjectHandle Human::waypoint(int number) const {
  return waypointNumbered(number, target1, target2, target3, target4);
}

engine::Animation* Human::body() const {
  const engine::GameObject* animated = obj_Animate.get();
  return animated ? animated->getComponent<engine::Animation>() : nullptr;
}

bool Human::fade(const std::string& clip, float seconds) {
  engine::Animation* a = body();
  if (!a || a->clipLength(clip) <= 0.0f) return false;
  a->crossFade(clip, seconds);
  return true;
}

float Human::clipLength(const std::string& clip) const {
  engine::Animation* a = body();
  return a ? a->clipLength(clip) : 0.0f;
}

void Human::spawn(const engine::Prefab& original, float lower) {
  if (const engine::GameObject* made = original.get())
    scene().instantiate(*made, transform().position() - glm::vec3(0.0f, lower, 0.0f), transform().rotation());
}

engine::Collider* Human::ownCollider() const { return gameObject().getComponent<engine::Collider>(); }

glm::vec3 Human::middleOf(const engine::GameObject& object) {
  if (const engine::Collider* volume = object.getComponent<engine::Collider>()) {
    const engine::Bounds box = engine::colliderBounds(*volume);
    return (box.min + box.max) * 0.5f;
  }
  return object.transform().position();
}

engine::GameObject* Human::firstOnLineTo(const engine::GameObject& other) const {
  const glm::vec3 from = middleOf(gameObject());
  const glm::vec3 line = middleOf(other) - from;
  // A little past the middle, so that a volume whose middle lies inside is still hit.
  const auto hit = engine::raycastIgnoring(scene(), gameObject(), from, line, glm::length(line) + 0.5f,
                                           engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
  return hit ? hit->object : nullptr;
}

bool Human::goneOrDead(const engine::GameObject* object) {
  if (!object) return true;
  const engine::Collider* volume = object->getComponent<engine::Collider>();
  return volume && !volume->enabled();
}

glm::vec3 Human::steeringPoint() const {
  if (ifSeeToTargetAttack)
    if (const engine::GameObject* watched = obj_Attaked.get()) return watched->transform().position();
  if (ifNotPatroll) return transform().position() + glm::vec3(5.0f, 0.0f, 5.0f);
  if (const engine::GameObject* goal = target.get()) return goal->transform().position();
  return transform().position();
}

void Human::turnToward(glm::vec3 point, float dt) {
  const glm::vec3 toward = point - transform().position();
  if (glm::dot(toward, toward) < 1e-8f) return;
  glm::quat turned = glm::slerp(transform().rotation(), combat::lookRotation(toward), std::clamp(dt * pSpeedRotate, 0.0f, 1.0f));
  // Only the turn about the vertical axis remains.
  turned.x = 0.0f;
  turned.z = 0.0f;
  if (glm::dot(turned, turned) > 1e-12f) transform().setRotation(glm::normalize(turned));
}

void Human::moveForward(float dt) { transform().translate(glm::vec3(0.0f, 0.0f, pSpeed * dt)); }

void Human::waypointLatch(float advanceWithin, bool inclusive, float rearmBeyond) {
  if (ifNotPatroll) return;
  const engine::GameObject* goal = target.get();
  if (!goal) return;
  const float e = glm::distance(transform().position(), goal->transform().position());
  if ((inclusive ? e <= advanceWithin : e < advanceWithin) && pFlag) {
    nextTarget();
    pFlag = false;
  }
  // Measured again: the switch above changed the goal.
  if (const engine::GameObject* next = target.get();
      next && !pFlag && glm::distance(transform().position(), next->transform().position()) > rearmBeyond)
    pFlag = true;
}

void Human::strike(engine::GameObject& victim, float damage, float impulse) {
  foundation::send(victim, "GetHit", damage, foundation::Scope::Broadcast, foundation::Receiver::Optional);
  push(victim, impulse);
}

void Human::push(engine::GameObject& victim, float impulse) {
  if (victim.isDestroyed()) return;
  const glm::vec3 from = transform().position();
  const glm::vec3 line = victim.transform().position() - from;
  if (engine::Rigidbody* pushed = victim.getComponent<engine::Rigidbody>(); pushed && glm::dot(line, line) > 1e-8f)
    pushed->addForceAtPosition(glm::normalize(line) * impulse, from, engine::ForceMode::Impulse);
}

engine::Sequence Human::fear() {
  isFear = true;
  co_await engine::wait(10.0);
  isFear = false;
}

float Human::fieldOf(const engine::GameObject& object, std::string_view field, float otherwise) {
  return foundation::numberField(object, field, otherwise);
}

void Human::startWalking() {
  pSpeed = pSpeedWalk;
  if (!ifNotPatroll) target = waypoint(pCurrentPoint);
}

}  // namespace characters

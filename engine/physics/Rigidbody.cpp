#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// How far game time has run from the last physics step towards the next, 0..1.
float stepBlend(const Rigidbody& body, const BodyState& state) {
  // With the last step at 1.00 s and a step length of 0.02 s, a clock at 1.015 s gives 0.75. The
  // clamp holds the pose at the last step's once a full step length has passed, rather than
  // running ahead of it.
  const Clock& clock = body.gameObject().scene().clock();
  const WorldState& w = state.world->state();
  return std::clamp(float((clock.time() - w.lastStepTime) / double(w.lastStepLength)), 0.0f, 1.0f);
}

bool isFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      drag(other.drag),
      angularDrag(other.angularDrag),
      maxAngularVelocity(other.maxAngularVelocity),
      useGravity(other.useGravity),
      interpolate(other.interpolate),
      m_mass(other.m_mass),
      m_isKinematic(other.m_isKinematic) {}

// Defined here because unique_ptr needs the complete BodyState to delete it, and the header only
// declares that type.
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() { addBody(PhysicsWorld::of(scene()), *this); }

void Rigidbody::onDisable() {
  if (m_state) removeBody(*m_state->world, *this);
}

void Rigidbody::setMass(float kilograms) {
  m_mass = kilograms;
  if (!m_state) return;
  applyBodySettings(*m_state->world, *this);
  queueSync();
}

void Rigidbody::setKinematic(bool on) {
  m_isKinematic = on;
  if (!m_state) return;
  applyBodySettings(*m_state->world, *this);
  queueSync();
}

void Rigidbody::settingsRead() {
  if (m_state && (m_mass != m_state->mass || m_isKinematic != m_state->isKinematic)) {
    applyBodySettings(*m_state->world, *this);
    queueSync();
  }
}

void Rigidbody::queueSync() { engine::queueSync(*m_state); }

glm::vec3 Rigidbody::velocity() const { return m_state ? toGlm(m_state->body->getLinearVelocity()) : glm::vec3(0.0f); }

void Rigidbody::setVelocity(glm::vec3 metresPerSecond) {
  if (!m_state || m_isKinematic) return;
  m_state->body->setLinearVelocity(toBt(metresPerSecond));
  m_state->body->activate(true);
  queueSync();
}

glm::vec3 Rigidbody::angularVelocity() const {
  return m_state ? toGlm(m_state->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setAngularVelocity(glm::vec3 radiansPerSecond) {
  if (!m_state || m_isKinematic) return;
  m_state->body->setAngularVelocity(toBt(radiansPerSecond));
  m_state->body->activate(true);
  queueSync();
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
  PROPSTORM_ASSERT(isFinite(force), "Rigidbody::addForce was given a force that is not finite");
  if (!m_state || m_isKinematic || force == glm::vec3(0.0f)) return;
  BodyState& s = *m_state;
  btRigidBody& b = *s.body;
  switch (mode) {
    case ForceMode::Force: s.force += force; break;
    case ForceMode::Acceleration: s.acceleration += force; break;
    case ForceMode::Impulse: b.setLinearVelocity(b.getLinearVelocity() + toBt(force) * b.getInvMass()); break;
    case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + toBt(force)); break;
  }
  b.activate(true);
  queueSync();
}

void Rigidbody::addRelativeForce(glm::vec3 force, ForceMode mode) { addForce(rotation() * force, mode); }

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
  PROPSTORM_ASSERT(isFinite(torque), "Rigidbody::addTorque was given a torque that is not finite");
  if (!m_state || m_isKinematic || torque == glm::vec3(0.0f)) return;
  BodyState& s = *m_state;
  btRigidBody& b = *s.body;
  switch (mode) {
    case ForceMode::Force: s.torque += torque; break;
    case ForceMode::Acceleration: s.angularAcceleration += torque; break;
    case ForceMode::Impulse:
      b.setAngularVelocity(b.getAngularVelocity() + b.getInvInertiaTensorWorld() * toBt(torque));
      break;
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + toBt(torque)); break;
  }
  b.activate(true);
  queueSync();
}

void Rigidbody::addRelativeTorque(glm::vec3 torque, ForceMode mode) { addTorque(rotation() * torque, mode); }

void Rigidbody::addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
  addForce(force, mode);
  // The lever arm runs from the centre of mass, not from the object's origin: a force of (0, 10,
  // 0) applied 0.5 m along x from that centre gives a torque of (0, 0, 5).
  addTorque(glm::cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::sleep() {
  if (!m_state || m_isKinematic) return;
  btRigidBody& b = *m_state->body;
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  m_state->force = m_state->acceleration = m_state->torque = m_state->angularAcceleration = glm::vec3(0.0f);
  b.setActivationState(ISLAND_SLEEPING);
  queueSync();
}

void Rigidbody::wakeUp() {
  if (!m_state || m_isKinematic) return;
  m_state->body->activate(true);
  queueSync();
}

bool Rigidbody::isSleeping() const { return m_state && m_state->body->getActivationState() == ISLAND_SLEEPING; }

// The pose the next step starts from: a pending move, a Transform moved by code, or Bullet's.
Pose Rigidbody::nextPose() const {
  const Pose now{transform().position(), transform().rotation()};
  // A Transform that differs from the last pushed pose was moved by code, and that beats a pending
  // move target.
  if (!m_state || now != m_state->pushed) return now;
  return m_state->hasMoveTarget ? m_state->moveTarget : objectPoseOf(*m_state);
}

glm::vec3 Rigidbody::position() const { return nextPose().position; }

glm::quat Rigidbody::rotation() const { return nextPose().rotation; }

void Rigidbody::movePosition(glm::vec3 worldPosition) {
  if (!m_state) {
    transform().setPosition(worldPosition);
    return;
  }
  const glm::quat r = rotation();
  m_state->moveTarget = {worldPosition, r};
  m_state->hasMoveTarget = true;
  queueSync();
}

void Rigidbody::moveRotation(glm::quat worldRotation) {
  if (!m_state) {
    transform().setRotation(worldRotation);
    return;
  }
  const glm::vec3 p = position();
  m_state->moveTarget = {p, glm::normalize(worldRotation)};
  m_state->hasMoveTarget = true;
  queueSync();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  if (!m_state) return transform().position();
  return toGlm(m_state->body->getCenterOfMassPosition());
}

glm::vec3 Rigidbody::pointVelocity(glm::vec3 worldPoint) const {
  if (!m_state) return glm::vec3(0.0f);
  const btRigidBody& b = *m_state->body;
  // Bullet expects the offset from the centre of mass in world axes and returns v + ω × r; a spin
  // of (0, 0, 2) at offset (3, 0, 0) adds (0, 6, 0).
  return toGlm(b.getVelocityInLocalPoint(toBt(worldPoint) - b.getCenterOfMassPosition()));
}

glm::vec3 Rigidbody::renderPosition() const {
  if (!m_state) return transform().position();
  const BodyState& s = *m_state;
  if (!interpolate) return s.pushed.position;
  return glm::mix(s.previous.position, s.pushed.position, stepBlend(*this, s));
}

glm::quat Rigidbody::renderRotation() const {
  if (!m_state) return transform().rotation();
  const BodyState& s = *m_state;
  if (!interpolate) return s.pushed.rotation;
  // Slerp keeps the turning rate even between the two steps and takes the shorter way round.
  return glm::slerp(s.previous.rotation, s.pushed.rotation, stepBlend(*this, s));
}

glm::mat4 renderMatrix(const GameObject& object) {
  const glm::mat4 own = object.transform().localToWorldMatrix();
  const Rigidbody* body = object.getComponentInParent<Rigidbody>();
  // Only the nearest body counts: if it does not interpolate, one further up is not looked for.
  if (!body || !body->interpolate || !body->isActiveAndEnabled()) return own;
  // The object rides along with its body: replace the body's step pose by its render pose.
  const Transform& bt = body->transform();
  const glm::mat4 stepPose = glm::translate(glm::mat4(1.0f), bt.position()) * glm::mat4_cast(bt.rotation());
  const glm::mat4 renderPose =
      glm::translate(glm::mat4(1.0f), body->renderPosition()) * glm::mat4_cast(body->renderRotation());
  // Removing the step pose leaves the object's placement relative to the body, its scale included.
  // With no rotation, a body stepped to x = 2 but drawn at 1.5 takes a child at x = 3 to 2.5.
  return renderPose * glm::inverse(stepPose) * own;
}

}  // namespace engine

#include "engine/physics/Joint.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

Rigidbody* bodyInWorld(const GameObject* object) {
  Rigidbody* body = object ? object->getComponent<Rigidbody>() : nullptr;
  return body && PhysicsAccess::state(*body) ? body : nullptr;
}

// The joint frame in its object's unscaled frame: origin at the anchor, first axis along `axis`.
btTransform jointFrame(const Joint& joint) {
  // An axis of near-zero length cannot be normalised without producing NaNs, so it falls back to
  // local x.
  const glm::vec3 axis = glm::length(joint.axis) > 1e-6f ? glm::normalize(joint.axis) : glm::vec3(1, 0, 0);
  const glm::quat turn(glm::vec3(1, 0, 0), axis);
  // The frame carries no scale, so the anchor is scaled here: anchor (0, 1, 0) at scale 2 lies at
  // (0, 2, 0).
  return toBt(joint.anchor * joint.transform().lossyScale(), turn);
}

void dropConstraint(WorldState& w, JointState& js) {
  if (js.constraint) w.world.removeConstraint(js.constraint.get());
  js.constraint.reset();
  js.bodyA = js.bodyB = nullptr;
}

}  // namespace

Joint::Joint() = default;

Joint::Joint(const Joint& other)
    : Behaviour(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      axis(other.axis),
      breakForce(other.breakForce),
      enableCollision(other.enableCollision) {}

Joint::~Joint() = default;

bool Joint::isBroken() const { return m_state && m_state->broken; }

void Joint::onEnable() {
  PhysicsWorld& world = PhysicsWorld::of(scene());
  m_state = std::make_unique<JointState>();
  m_state->world = &world;
  world.state().joints.push_back(this);
  world.state().jointsDirty = true;
}

void Joint::onDisable() {
  if (!m_state) return;
  WorldState& w = m_state->world->state();
  // The Bullet world holds a raw pointer to the constraint, so it must be removed before the state
  // that owns it is freed.
  dropConstraint(w, *m_state);
  std::erase(w.joints, this);
  m_state.reset();
}

void buildJoints(PhysicsWorld& world) {
  WorldState& w = world.state();
  w.jointsDirty = false;
  for (Joint* joint : w.joints) {
    JointState& js = *PhysicsAccess::state(*joint);
    if (js.constraint || js.broken) continue;
    Rigidbody* a = bodyInWorld(&joint->gameObject());
    Rigidbody* b = bodyInWorld(joint->connectedBody.get());
    if (!a || (joint->connectedBody && !b) || a == b) {
      w.jointsDirty = true;  // tried again once both bodies are in the world
      continue;
    }
    BodyState& sa = *PhysicsAccess::state(*a);
    const btTransform frameA = sa.centerOfMass.inverse() * jointFrame(*joint);
    const btTransform inWorld = sa.body->getWorldTransform() * frameA;
    btRigidBody& bodyB = b ? *PhysicsAccess::state(*b)->body : btTypedConstraint::getFixedBody();
    const btTransform frameB = b ? bodyB.getWorldTransform().inverse() * inWorld : inWorld;
    js.constraint = PhysicsAccess::makeConstraint(*joint, *sa.body, bodyB, frameA, frameB);
    if (std::isfinite(joint->breakForce))
      js.constraint->setBreakingImpulseThreshold(std::max(0.0f, joint->breakForce) * world.scene().clock().fixedStep());
    w.world.addConstraint(js.constraint.get(), !joint->enableCollision);
    js.bodyA = sa.body.get();
    js.bodyB = b ? &bodyB : nullptr;
    sa.body->activate(true);
    queueSync(sa);
  }
}

void releaseJointsOf(PhysicsWorld& world, const btRigidBody* body) {
  WorldState& w = world.state();
  for (Joint* joint : w.joints) {
    JointState& js = *PhysicsAccess::state(*joint);
    if (!js.constraint || (js.bodyA != body && js.bodyB != body)) continue;
    dropConstraint(w, js);
    w.jointsDirty = true;
  }
}

void collectBrokenJoints(PhysicsWorld& world) {
  WorldState& w = world.state();
  for (Joint* joint : w.joints) {
    JointState& js = *PhysicsAccess::state(*joint);
    // Bullet disables a constraint whose impulse exceeds the threshold, which is how a break is
    // recognised here.
    if (!js.constraint || js.constraint->isEnabled()) continue;
    dropConstraint(w, js);
    js.broken = true;
  }
}

}  // namespace engine

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet needs a positive mass for a dynamic body.
float usableMass(float kilograms) { return std::isfinite(kilograms) && kilograms > 0.0f ? kilograms : 1e-6f; }

struct Part {
  Collider* collider;
  std::shared_ptr<btCollisionShape> shape;
  btTransform local;  // in the body object's unscaled frame
  float volume;
};

void applyMassProperties(BodyState& s) {
  btRigidBody& b = *s.body;
  if (s.isKinematic) {
    b.setMassProps(0.0f, btVector3(0, 0, 0));
    // A mass of 0 marks the body static, which would keep Bullet from moving it to its targets.
    b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
  } else {
    const float m = usableMass(s.mass);
    b.setMassProps(m, s.unitInertia * m);
  }
  b.updateInertiaTensor();
}

}  // namespace

ShapeKey shapeKeyOf(const Collider& collider, const Rigidbody* body) {
  const Transform& t = collider.transform();
  ShapeKey key;
  key.settings = collider.settingsRevision();
  key.scale = t.lossyScale();
  key.center = collider.center();
  if (body && &collider.gameObject() != &body->gameObject()) {
    const Transform& bt = body->transform();
    const glm::quat inverse = glm::inverse(bt.rotation());
    key.inBody.position = inverse * (t.position() - bt.position());
    key.inBody.rotation = inverse * t.rotation();
  }
  return key;
}

Pose objectPoseOf(const BodyState& s) {
  const btTransform t = s.body->getWorldTransform() * s.centerOfMass.inverse();
  return {toGlm(t.getOrigin()), toGlm(t.getRotation())};
}

namespace {

// A small body that moves more than its own size in one step (a crashing drone) would pass
// through thin ground such as a terrain: Bullet then sweeps a sphere that fits inside the shape
// along the step's motion and stops it at the first solid surface.
void setSweptMotion(btRigidBody& b, const btCollisionShape* shape) {
  if (!shape) {
    b.setCcdMotionThreshold(0.0f);
    return;
  }
  btVector3 low, high;
  shape->getAabb(btTransform::getIdentity(), low, high);
  const btVector3 half = (high - low) * 0.5f;
  const float smallest = std::max(std::min({half.x(), half.y(), half.z()}), 0.01f);
  b.setCcdMotionThreshold(smallest);
  b.setCcdSweptSphereRadius(smallest * 0.8f);
}

}  // namespace

void rebuildBodyShape(PhysicsWorld& world, Rigidbody& body) {
  WorldState& w = world.state();
  BodyState& s = *PhysicsAccess::state(body);
  btRigidBody& b = *s.body;
  // Joint frames are relative to the centre of mass, which may move: they are made again.
  releaseJointsOf(world, &b);
  const Pose pose = objectPoseOf(s);

  std::vector<Part> parts;
  for (Collider* c : s.colliders) {
    ColliderState& cs = *PhysicsAccess::state(*c);
    cs.key = shapeKeyOf(*c, &body);
    cs.seenRevision = c->settingsRevision();
    cs.seenChanges = c->transform().changeCount();
    cs.shape = PhysicsAccess::makeShape(*c, cs.key.scale);
    cs.valid = cs.shape != nullptr;
    if (!cs.valid) continue;
    const glm::vec3 offset = cs.key.inBody.position + cs.key.inBody.rotation * (cs.key.scale * c->center());
    parts.push_back({c, cs.shape, toBt(offset, cs.key.inBody.rotation), PhysicsAccess::volume(*c, cs.key.scale)});
  }

  s.parts.clear();
  s.childShapes.clear();
  s.shape.reset();
  if (parts.empty()) {
    // No collider: the inertia of a solid ball of 0.5 m radius.
    s.centerOfMass = btTransform::getIdentity();
    s.unitInertia = btVector3(0.1f, 0.1f, 0.1f);
  } else if (parts.size() == 1) {
    s.shape = parts[0].shape;
    s.centerOfMass = parts[0].local;
    s.shape->calculateLocalInertia(1.0f, s.unitInertia);
  } else {
    auto compound = std::make_shared<btCompoundShape>(true, int(parts.size()));
    float totalVolume = 0.0f;
    for (const Part& p : parts) totalVolume += p.volume;
    std::vector<btScalar> masses;
    for (const Part& p : parts) {
      compound->addChildShape(p.local, p.shape.get());
      masses.push_back(totalVolume > 0.0f ? p.volume / totalVolume : 1.0f / float(parts.size()));
      s.childShapes.push_back(p.shape);
    }
    btTransform principal;
    compound->calculatePrincipalAxisTransform(masses.data(), principal, s.unitInertia);
    const btTransform toPrincipal = principal.inverse();
    for (int i = 0; i < int(parts.size()); ++i)
      compound->updateChildTransform(i, toPrincipal * parts[std::size_t(i)].local, false);
    compound->recalculateLocalAabb();
    s.centerOfMass = principal;
    s.shape = compound;
  }
  for (const Part& p : parts) s.parts.push_back(p.collider);

  b.setCollisionShape(s.shape ? s.shape.get() : &s.emptyShape);
  setSweptMotion(b, s.shape.get());
  const btTransform t = toBt(pose.position, pose.rotation) * s.centerOfMass;
  b.setWorldTransform(t);
  b.setInterpolationWorldTransform(t);
  s.kinematic.target = t;
  applyMassProperties(s);
  if (b.isInWorld()) {
    // Collision algorithms were made for the old shape.
    w.world.updateSingleAabb(&b);
    w.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(b.getBroadphaseHandle(), &w.dispatcher);
  }
  s.shapeDirty = false;
}

void applyBodySettings(PhysicsWorld& world, Rigidbody& body) {
  WorldState& w = world.state();
  BodyState& s = *PhysicsAccess::state(body);
  btRigidBody& b = *s.body;
  // Out of the world and back in, so that pairs are filtered again for the new flags and layer.
  if (b.isInWorld()) w.world.removeRigidBody(&b);
  const bool wasKinematic = s.isKinematic;
  s.mass = body.mass();
  s.isKinematic = body.isKinematic();
  s.layer = body.gameObject().layer();
  int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (s.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.setCollisionFlags(flags);
  if (s.isKinematic) {
    s.kinematic.target = b.getWorldTransform();
    b.setMotionState(&s.kinematic);
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    b.setMotionState(nullptr);
    if (wasKinematic || b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
  }
  applyMassProperties(s);
  b.setDamping(0.0f, 0.0f);
  w.world.addRigidBody(&b, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  // Gravity, drag and forces are integrated by the world itself.
  b.setGravity(btVector3(0, 0, 0));
}

}  // namespace engine

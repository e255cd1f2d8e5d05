#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Whether the object or one of its ancestors was stamped by a change of the scene's structure
// after `version`.
bool changedSince(const GameObject& object, std::uint64_t version) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->subtreeVersion() > version) return true;
  return false;
}

void markShapeDirty(WorldState& w, BodyState& s) {
  s.shapeDirty = true;
  w.shapesDirty = true;
}

// The nearest Rigidbody in the world at or above the collider's object.
Rigidbody* nearestBody(const Collider& collider) {
  for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
    for (const auto& component : o->components())
      if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && PhysicsAccess::state(*body)) return body;
  return nullptr;
}

btTransform standaloneTransform(const Collider& collider, const Pose& pose, const glm::vec3& scale) {
  return toBt(pose.position + pose.rotation * (scale * collider.center()), pose.rotation);
}

void markSeen(const Collider& collider, ColliderState& cs) {
  cs.seenRevision = collider.settingsRevision();
  cs.seenChanges = collider.transform().changeCount();
}

void removeStandalone(WorldState& w, ColliderState& cs) {
  if (cs.object) w.world.removeCollisionObject(cs.object.get());
  cs.object.reset();
  cs.shape.reset();
}

void makeStandalone(WorldState& w, Collider& collider, ColliderState& cs) {
  cs.key = shapeKeyOf(collider, nullptr);
  cs.layer = collider.gameObject().layer();
  cs.shape = PhysicsAccess::makeShape(collider, cs.key.scale);
  cs.valid = cs.shape != nullptr;
  if (!cs.valid) return;
  cs.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *cs.object;
  o.setCollisionShape(cs.shape.get());
  o.setUserPointer(&collider);
  setKind(o, ObjectKind::Collider);
  cs.moving = cs.body != nullptr || cs.isController;
  int flags = o.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
  flags |= cs.moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (cs.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // A static object sleeps: Bullet then skips its bounds until it is moved by code.
  o.forceActivationState(cs.moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  cs.pushed = {collider.transform().position(), collider.transform().rotation()};
  markSeen(collider, cs);
  o.setWorldTransform(standaloneTransform(collider, cs.pushed, cs.key.scale));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  w.world.addCollisionObject(&o, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

// Takes the collider out of its body or out of Bullet; its contacts end here.
void detach(WorldState& w, Collider& collider, ColliderState& cs) {
  w.contacts.forget(collider);
  if (cs.inBody && cs.body) {
    BodyState& bs = *PhysicsAccess::state(*cs.body);
    std::erase(bs.colliders, &collider);
    markShapeDirty(w, bs);
  }
  removeStandalone(w, cs);
  cs.body = nullptr;
  cs.inBody = false;
  cs.resolved = false;
}

void resolveAttachment(WorldState& w, Collider& collider) {
  ColliderState& cs = *PhysicsAccess::state(collider);
  Rigidbody* body = cs.isController ? nullptr : nearestBody(collider);
  const bool trigger = collider.isTrigger();
  const bool inBody = body && !trigger && PhysicsAccess::canJoinBody(collider);
  if (cs.resolved && body == cs.body && inBody == cs.inBody && trigger == cs.trigger) return;
  detach(w, collider, cs);
  cs.body = body;
  cs.inBody = inBody;
  cs.trigger = trigger;
  cs.resolved = true;
  if (inBody) {
    BodyState& bs = *PhysicsAccess::state(*body);
    bs.colliders.push_back(&collider);
    markShapeDirty(w, bs);
  } else {
    makeStandalone(w, collider, cs);
  }
}

void teleport(BodyState& s, const Pose& pose) {
  btRigidBody& b = *s.body;
  const btTransform t = toBt(pose.position, pose.rotation) * s.centerOfMass;
  b.setWorldTransform(t);
  b.setInterpolationWorldTransform(t);
  s.kinematic.target = t;
  s.pushed = s.previous = pose;
  if (!s.isKinematic) b.activate(true);
}

// Colliders detached from a body that leaves the world: they are found again in its subtree.
void releaseColliders(WorldState& w, const Rigidbody& body, GameObject& object) {
  for (const auto& component : object.components())
    if (auto* c = dynamic_cast<Collider*>(component.get()))
      if (ColliderState* cs = PhysicsAccess::state(*c); cs && cs->body == &body) detach(w, *c, *cs);
  for (GameObject* child : object.children()) releaseColliders(w, body, *child);
}

// A body's settings, pending move and Transform written by code, handed to Bullet.
void syncBody(PhysicsWorld& world, Rigidbody& body) {
  BodyState& s = *PhysicsAccess::state(body);
  if (body.isKinematic != s.isKinematic || body.mass != s.mass || body.gameObject().layer() != s.layer)
    applyBodySettings(world, body);
  if (s.shapeDirty) rebuildBodyShape(world, body);
  const Transform& t = body.transform();
  if (s.hasMoveTarget) {
    s.hasMoveTarget = false;
    if (s.isKinematic)
      s.kinematic.target = toBt(s.moveTarget.position, s.moveTarget.rotation) * s.centerOfMass;
    else
      teleport(s, s.moveTarget);
    return;
  }
  // A dynamic body whose Transform nobody wrote since it was last looked at stands where Bullet
  // has it; a kinematic one is handed its pose every step.
  if (!s.isKinematic && t.changeCount() == s.seenChanges) return;
  const Pose now{t.position(), t.rotation()};
  s.seenChanges = t.changeCount();  // after the read, which brings the world pose up to date
  if (now != s.pushed)
    teleport(s, now);
  else if (s.isKinematic)
    s.kinematic.target = s.body->getWorldTransform();
}

template <class T>
void swapRemove(std::vector<T*>& list, std::size_t index) {
  list[index] = list.back();
  PhysicsAccess::state(*list[index])->index = index;
  list.pop_back();
}

}  // namespace

void addBody(PhysicsWorld& world, Rigidbody& body) {
  WorldState& w = world.state();
  auto& slot = PhysicsAccess::slot(body);
  slot = std::make_unique<BodyState>();
  BodyState& s = *slot;
  s.world = &world;
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &s.emptyShape);
  s.body = std::make_unique<btRigidBody>(info);
  btRigidBody& b = *s.body;
  b.setUserPointer(&body);
  setKind(b, ObjectKind::Body);
  b.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
  teleport(s, {body.transform().position(), body.transform().rotation()});
  s.seenChanges = body.transform().changeCount();
  s.layer = body.gameObject().layer();
  s.index = w.bodies.size();
  w.bodies.push_back(&body);
  markShapeDirty(w, s);
  applyBodySettings(world, body);
  // Made or woken with its object, the object is stamped and the colliders under it are looked
  // at again; a body only switched on is not, and all are.
  if (body.gameObject().subtreeVersion() > w.structureVersion)
    w.collidersUnattached = true;
  else
    w.attachmentsDirty = true;
}

void removeBody(PhysicsWorld& world, Rigidbody& body) {
  WorldState& w = world.state();
  auto& slot = PhysicsAccess::slot(body);
  releaseJointsOf(world, slot->body.get());
  releaseColliders(w, body, body.gameObject());
  if (slot->body->isInWorld()) w.world.removeRigidBody(slot->body.get());
  if (slot->stepping) std::erase(w.stepping, &body);
  swapRemove(w.bodies, slot->index);
  slot.reset();
  // Only the colliders it held change: they were detached and are found again.
  w.collidersUnattached = true;
}

void addCollider(PhysicsWorld& world, Collider& collider) {
  WorldState& w = world.state();
  auto& slot = PhysicsAccess::slot(collider);
  slot = std::make_unique<ColliderState>();
  slot->world = &world;
  slot->isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
  slot->index = w.colliders.size();
  w.colliders.push_back(&collider);
  w.collidersUnattached = true;
}

void removeCollider(PhysicsWorld& world, Collider& collider) {
  WorldState& w = world.state();
  auto& slot = PhysicsAccess::slot(collider);
  world.forgetIgnoredPairsOf(collider);
  detach(w, collider, *slot);
  swapRemove(w.colliders, slot->index);
  slot.reset();
}

void flushStructure(PhysicsWorld& world) {
  WorldState& w = world.state();
  const std::uint64_t version = world.scene().structureVersion();
  if (w.attachmentsDirty || w.collidersUnattached || version != w.structureVersion) {
    // Only new colliders, those a removed body let go, and those whose object or an ancestor
    // changed (made, moved to another parent, given or rid of a component) since the last look.
    const bool all = w.attachmentsDirty;
    const std::uint64_t seen = w.structureVersion;
    w.attachmentsDirty = false;
    w.collidersUnattached = false;
    w.structureVersion = version;
    // Index loop: exits sent while detaching may add or remove colliders.
    for (std::size_t i = 0; i < w.colliders.size(); ++i) {
      Collider& c = *w.colliders[i];
      if (all || !PhysicsAccess::state(c)->resolved || changedSince(c.gameObject(), seen)) resolveAttachment(w, c);
    }
  }
  if (w.shapesDirty) {
    w.shapesDirty = false;
    for (Rigidbody* body : w.bodies)
      if (PhysicsAccess::state(*body)->shapeDirty) rebuildBodyShape(world, *body);
  }
  if (w.jointsDirty) buildJoints(world);
}

void syncBeforeStep(PhysicsWorld& world) {
  WorldState& w = world.state();
  flushStructure(world);
  // Static scenery neither moves nor changes its settings: it costs two compares (and the
  // layer's, which no revision counts).
  for (std::size_t i = 0; i < w.colliders.size(); ++i) {
    Collider& c = *w.colliders[i];
    ColliderState& cs = *PhysicsAccess::state(c);
    const Transform& t = c.transform();
    if (c.settingsRevision() == cs.seenRevision && t.changeCount() == cs.seenChanges &&
        (cs.inBody || c.gameObject().layer() == cs.layer))
      continue;
    markSeen(c, cs);
    if (c.isTrigger() != cs.trigger) {
      w.attachmentsDirty = true;
      continue;
    }
    if (cs.inBody) {
      if (shapeKeyOf(c, cs.body) != cs.key) markShapeDirty(w, *PhysicsAccess::state(*cs.body));
      continue;
    }
    if (shapeKeyOf(c, nullptr) != cs.key || c.gameObject().layer() != cs.layer) {
      removeStandalone(w, cs);
      makeStandalone(w, c, cs);
      continue;
    }
    if (!cs.object) continue;
    const Pose now{t.position(), t.rotation()};
    if (now == cs.pushed) continue;
    cs.pushed = now;
    cs.object->setWorldTransform(standaloneTransform(c, now, cs.key.scale));
    if (!cs.moving) w.world.updateSingleAabb(cs.object.get());
  }
  if (w.attachmentsDirty) flushStructure(world);

  for (Rigidbody* body : w.bodies) {
    syncBody(world, *body);
    BodyState& s = *PhysicsAccess::state(*body);
    // One that just fell asleep still has its last step's velocity to clear and its previous
    // pose to catch up with.
    if (s.isKinematic || s.body->isActive() || s.stepVelocity != glm::vec3(0.0f) || !(s.previous == s.pushed)) {
      s.stepping = true;
      w.stepping.push_back(body);
    }
  }
}

void writeBack(PhysicsWorld& world) {
  WorldState& w = world.state();
  // Bodies Bullet woke in this step (an awake one touched their island) join those it began with.
  const std::size_t began = w.stepping.size();
  w.world.forEachAwakeBody([&w](btRigidBody& b) {
    if (kindOf(b) != ObjectKind::Body) return;
    Rigidbody* body = static_cast<Rigidbody*>(b.getUserPointer());
    if (BodyState& s = *PhysicsAccess::state(*body); !s.stepping) {
      s.stepping = true;
      w.stepping.push_back(body);
    }
  });
  // Written in the order of `bodies`, as a body under another's object sees its parent's pose.
  if (w.stepping.size() > began)
    std::sort(w.stepping.begin(), w.stepping.end(), [](const Rigidbody* a, const Rigidbody* b) {
      return PhysicsAccess::state(*a)->index < PhysicsAccess::state(*b)->index;
    });
  for (Rigidbody* body : w.stepping) {
    BodyState& s = *PhysicsAccess::state(*body);
    s.stepping = false;
    btRigidBody& b = *s.body;
    s.previous = s.pushed;
    if (s.isKinematic) s.stepVelocity = toGlm(b.getLinearVelocity());
    else if (!b.isActive()) continue;  // asleep: the pose stands
    const Pose pose = objectPoseOf(s);
    Transform& t = body->transform();
    t.setPosition(pose.position);
    t.setRotation(pose.rotation);
    // Read back, so that rounding in a parent's transform does not look like a move by code.
    s.pushed = {t.position(), t.rotation()};
    s.seenChanges = t.changeCount();
  }
  w.stepping.clear();
}

}  // namespace engine

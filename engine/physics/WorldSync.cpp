#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

void markShapeDirty(WorldState& w, BodyState& s) {
  s.shapeDirty = true;
  w.shapesDirty = true;
  queueSync(s);
}

// A queue in the order of the world's lists, without the entries of those that left: taken in
// that order, changes reach Bullet as a pass over everything would hand them over. Most steps
// queue in that order already (the step's write-back goes over its bodies in it): one look
// then finds nothing to sort. Otherwise each entry's index is read once and the pairs are
// sorted, rather than reading two states for every comparison.
template <class T>
void sortByIndex(std::vector<T*>& queue) {
  std::erase(queue, nullptr);
  const auto indexOf = [](const T* item) { return PhysicsAccess::state(*item)->index; };
  const auto before = [&](const T* a, const T* b) { return indexOf(a) < indexOf(b); };
  if (std::is_sorted(queue.begin(), queue.end(), before)) return;
  static thread_local std::vector<std::pair<std::size_t, T*>> keyed;  // kept for its capacity
  keyed.clear();
  for (T* item : queue) keyed.emplace_back(indexOf(item), item);
  // The indices differ, so the order is the one sorting the entries themselves gives.
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) queue[i] = keyed[i].second;
}

template <class T>
void unqueue(std::vector<T*>& queue, const T& item) {
  if (const auto it = std::find(queue.begin(), queue.end(), &item); it != queue.end()) *it = nullptr;
}

// Every collider in the world under `object`, its own included.
void queueAttachUnder(const GameObject& object) {
  for (const auto& component : object.components())
    if (auto* c = dynamic_cast<Collider*>(component.get()))
      if (ColliderState* cs = PhysicsAccess::state(*c)) queueAttach(*cs);
  for (const GameObject* child : object.children()) queueAttachUnder(*child);
}

// The nearest Rigidbody in the world at or above the collider's object.
Rigidbody* nearestBody(const Collider& collider) {
  // A Rigidbody without state is not in the world, so the search passes over it and goes on to the
  // parents.
  for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
    for (const auto& component : o->components())
      if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && PhysicsAccess::state(*body)) return body;
  return nullptr;
}

// The centre is scaled, then rotated, then offset. With position (10, 0, 0), no rotation, scale 2
// and centre (0, 1, 0) the object sits at (10, 2, 0). Scale is not part of the Bullet transform;
// the shape is built with it instead.
btTransform standaloneTransform(const Collider& collider, const Pose& pose, const glm::vec3& scale) {
  return toBt(pose.position + pose.rotation * (scale * collider.center()), pose.rotation);
}

void markSeen(const Collider& collider, ColliderState& cs) {
  cs.seenRevision = collider.settingsRevision();
  cs.seenChanges = collider.transform().changeCount();
}

// The object leaves the Bullet world before it is destroyed, and goes before the shape it points
// to. Does nothing for a collider that has no object.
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
  // The body's state is dereferenced here, so a body must let go of its colliders before its own
  // state is destroyed.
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

// Works out where the collider belongs and moves it there only if the answer differs from the
// stored one, because detaching ends its contacts. A controller never gets a body; a trigger
// remembers its body but does not join it.
void resolveAttachment(WorldState& w, Collider& collider) {
  ColliderState& cs = *PhysicsAccess::state(collider);
  Rigidbody* body = cs.isController ? nullptr : nearestBody(collider);
  const bool trigger = collider.isTrigger();
  const bool inBody = body && !trigger && PhysicsAccess::canJoinBody(collider);
  if (cs.resolved && body == cs.body && inBody == cs.inBody && trigger == cs.trigger) return;
  // detach clears body, inBody and resolved, so the new values are written after it.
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

// Places the body at once, without travelling there. Bullet's transform is that of the centre of
// mass, hence the product with centerOfMass.
void teleport(BodyState& s, const Pose& pose) {
  btRigidBody& b = *s.body;
  const btTransform t = toBt(pose.position, pose.rotation) * s.centerOfMass;
  b.setWorldTransform(t);
  b.setInterpolationWorldTransform(t);
  s.kinematic.target = t;
  // With both poses equal there is no motion left between the previous pose and this one, and the
  // next sync compares against the new place.
  s.pushed = s.previous = pose;
  if (!s.isKinematic) b.activate(true);
}

// Colliders detached from a body that leaves the world: they are found again in its subtree.
void releaseColliders(WorldState& w, const Rigidbody& body, GameObject& object) {
  for (const auto& component : object.components())
    if (auto* c = dynamic_cast<Collider*>(component.get()))
      if (ColliderState* cs = PhysicsAccess::state(*c); cs && cs->body == &body) {
        detach(w, *c, *cs);
        queueAttach(*cs);
      }
  for (GameObject* child : object.children()) releaseColliders(w, body, *child);
}

// A body's layer, shape, pending move and Transform written by code, handed to Bullet.
void syncBody(PhysicsWorld& world, Rigidbody& body) {
  BodyState& s = *PhysicsAccess::state(body);
  if (body.gameObject().layer() != s.layer) applyBodySettings(world, body);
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

// Removes in constant time by moving the last element into the gap and correcting its stored
// index. Removing index 1 of [a, b, c] leaves [a, c], with c's index now 1. When the last element
// itself is removed, its own state is written, so that state must still exist.
template <class T>
void swapRemove(std::vector<T*>& list, std::size_t index) {
  list[index] = list.back();
  PhysicsAccess::state(*list[index])->index = index;
  list.pop_back();
}

}  // namespace

void BodyState::objectChanged(ObjectChange) { queueSync(*this); }

void ColliderState::objectChanged(ObjectChange change) {
  queueChanged(*this);
  if (change == ObjectChange::Parent) queueAttach(*this);
}

void queueSync(BodyState& s) {
  if (s.queued) return;
  s.queued = true;
  s.world->state().bodiesToSync.push_back(s.self);
}

void queueChanged(ColliderState& cs) {
  if (cs.queued) return;
  cs.queued = true;
  cs.world->state().changedColliders.push_back(cs.self);
}

void queueAttach(ColliderState& cs) {
  if (cs.attachQueued) return;
  cs.attachQueued = true;
  cs.world->state().unattached.push_back(cs.self);
}

void addBody(PhysicsWorld& world, Rigidbody& body) {
  WorldState& w = world.state();
  auto& slot = PhysicsAccess::slot(body);
  slot = std::make_unique<BodyState>();
  BodyState& s = *slot;
  s.world = &world;
  s.self = &body;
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
  body.gameObject().addWatcher(s);
  // Only the colliders under its object may belong to it.
  queueAttachUnder(body.gameObject());
}

void removeBody(PhysicsWorld& world, Rigidbody& body) {
  WorldState& w = world.state();
  auto& slot = PhysicsAccess::slot(body);
  body.gameObject().removeWatcher(*slot);
  releaseJointsOf(world, slot->body.get());
  releaseColliders(w, body, body.gameObject());
  if (slot->body->isInWorld()) w.world.removeRigidBody(slot->body.get());
  if (slot->stepping) std::erase(w.stepping, &body);
  if (slot->queued) unqueue(w.bodiesToSync, body);
  swapRemove(w.bodies, slot->index);
  slot.reset();
}

void addCollider(PhysicsWorld& world, Collider& collider) {
  WorldState& w = world.state();
  auto& slot = PhysicsAccess::slot(collider);
  slot = std::make_unique<ColliderState>();
  slot->world = &world;
  slot->self = &collider;
  slot->isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
  slot->index = w.colliders.size();
  w.colliders.push_back(&collider);
  collider.gameObject().addWatcher(*slot);
  queueAttach(*slot);
  queueChanged(*slot);
}

void removeCollider(PhysicsWorld& world, Collider& collider) {
  WorldState& w = world.state();
  auto& slot = PhysicsAccess::slot(collider);
  collider.gameObject().removeWatcher(*slot);
  world.forgetIgnoredPairsOf(collider);
  detach(w, collider, *slot);
  if (slot->queued) unqueue(w.changedColliders, collider);
  if (slot->attachQueued) unqueue(w.unattached, collider);
  swapRemove(w.colliders, slot->index);
  slot.reset();
}

void flushStructure(PhysicsWorld& world) {
  WorldState& w = world.state();
  if (!w.unattached.empty()) {
    sortByIndex(w.unattached);
    // Index loop: exits sent while detaching may add colliders or take them out (nulled).
    for (std::size_t i = 0; i < w.unattached.size(); ++i)
      if (Collider* c = w.unattached[i]) {
        PhysicsAccess::state(*c)->attachQueued = false;
        resolveAttachment(w, *c);
      }
    w.unattached.clear();
  }
  if (w.shapesDirty) {
    w.shapesDirty = false;
    sortByIndex(w.bodiesToSync);
    for (Rigidbody* body : w.bodiesToSync)
      if (PhysicsAccess::state(*body)->shapeDirty) rebuildBodyShape(world, *body);
  }
  if (w.jointsDirty) buildJoints(world);
}

void syncBeforeStep(PhysicsWorld& world) {
  WorldState& w = world.state();
  flushStructure(world);
  // Only what was written to: still scenery and sleeping bodies are in no queue.
  sortByIndex(w.changedColliders);
  for (Collider* queued : w.changedColliders) {
    Collider& c = *queued;
    ColliderState& cs = *PhysicsAccess::state(c);
    cs.queued = false;
    // Read now, so that a later write to an ancestor tells the collider again.
    const Transform& t = c.transform();
    const Pose now{t.position(), t.rotation()};
    if (c.settingsRevision() == cs.seenRevision && t.changeCount() == cs.seenChanges &&
        (cs.inBody || c.gameObject().layer() == cs.layer))
      continue;
    markSeen(c, cs);
    if (c.isTrigger() != cs.trigger) {
      queueAttach(cs);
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
    if (!cs.object || now == cs.pushed) continue;
    cs.pushed = now;
    cs.object->setWorldTransform(standaloneTransform(c, now, cs.key.scale));
    if (!cs.moving) w.world.updateSingleAabb(cs.object.get());
  }
  w.changedColliders.clear();
  if (!w.unattached.empty()) flushStructure(world);

  sortByIndex(w.bodiesToSync);
  for (Rigidbody* body : w.bodiesToSync) {
    BodyState& s = *PhysicsAccess::state(*body);
    s.queued = false;
    syncBody(world, *body);
    // One that just fell asleep still has its last step's velocity to clear and its previous
    // pose to catch up with.
    if (s.isKinematic || s.body->isActive() || s.stepVelocity != glm::vec3(0.0f) || !(s.previous == s.pushed)) {
      s.stepping = true;
      w.stepping.push_back(body);
    }
  }
  w.bodiesToSync.clear();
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
  if (w.stepping.size() > began) sortByIndex(w.stepping);
  for (Rigidbody* body : w.stepping) {
    BodyState& s = *PhysicsAccess::state(*body);
    s.stepping = false;
    // Looked at again by the next sync, which lets it go once it sleeps and has caught up.
    queueSync(s);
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

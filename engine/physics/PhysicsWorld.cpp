#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsInternals.h"

namespace engine {
namespace {

bool validLayer(int layer) { return layer >= 0 && layer < 32; }

// What the pair filter needs to know of one side.
struct Side {
  int layer = 0;
  const Rigidbody* owner = nullptr;
  bool dynamic = false;  // a non-kinematic body
  bool moving = false;   // a body, a trigger riding on one, or a character controller
  bool trigger = false;
};

bool sideOf(const btCollisionObject* o, Side& out) {
  if (kindOf(*o) == ObjectKind::Body) {
    const auto* body = static_cast<const Rigidbody*>(o->getUserPointer());
    const BodyState* s = PhysicsAccess::state(*body);
    out = {s->layer, body, !s->isKinematic, true, false};
    return true;
  }
  if (kindOf(*o) == ObjectKind::Collider) {
    const auto* c = static_cast<const Collider*>(o->getUserPointer());
    const ColliderState* cs = PhysicsAccess::state(*c);
    out = {cs->layer, cs->body, false, cs->moving, cs->trigger};
    return true;
  }
  return false;
}

// Whether the Bullet object stands for the collider: its own object, or the body it is part of.
bool standsFor(const btCollisionObject* o, const Collider* c) {
  if (kindOf(*o) == ObjectKind::Collider) return o->getUserPointer() == c;
  if (kindOf(*o) != ObjectKind::Body) return false;
  const ColliderState* cs = PhysicsAccess::state(*c);
  return cs && cs->inBody && cs->body == o->getUserPointer();
}

glm::vec3 stepVelocityOf(const btCollisionObject* o) {
  if (const Rigidbody* body = bodyOf(o)) return PhysicsAccess::state(*body)->stepVelocity;
  if (kindOf(*o) == ObjectKind::Collider)
    return PhysicsAccess::state(*static_cast<const Collider*>(o->getUserPointer()))->velocity;
  return glm::vec3(0.0f);
}

// Velocities, gravity, continuous forces and drag of one step, integrated here rather than by
// Bullet so that drag follows v ← v·max(0, 1 − drag·Δt) exactly.
void integrate(WorldState& w, float dt) {
  for (Rigidbody* body : w.stepping) {
    BodyState& s = *PhysicsAccess::state(*body);
    btRigidBody& b = *s.body;
    if (s.isKinematic) continue;
    if (b.isActive()) {
      const glm::vec3 gravity = body->useGravity ? w.gravity : glm::vec3(0.0f);
      btVector3 v = b.getLinearVelocity() + toBt((s.force * b.getInvMass() + s.acceleration + gravity) * dt);
      btVector3 omega = b.getAngularVelocity() +
                        (b.getInvInertiaTensorWorld() * toBt(s.torque) + toBt(s.angularAcceleration)) * dt;
      v *= std::max(0.0f, 1.0f - body->drag * dt);
      omega *= std::max(0.0f, 1.0f - body->angularDrag * dt);
      if (const float spin = omega.length(); spin > body->maxAngularVelocity) omega *= body->maxAngularVelocity / spin;
      b.setLinearVelocity(v);
      b.setAngularVelocity(omega);
      s.stepVelocity = toGlm(v);
    } else {
      s.stepVelocity = glm::vec3(0.0f);
    }
    s.force = s.acceleration = s.torque = s.angularAcceleration = glm::vec3(0.0f);
  }
}

void collectContacts(WorldState& w) {
  const int manifolds = w.dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    if (count == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    // Neither side moved: Bullet left the points as they were, and the pair keeps its contacts
    // in ContactDelivery without being collected again.
    if (!o0->isActive() && !o1->isActive()) continue;
    const glm::vec3 v0 = stepVelocityOf(o0), v1 = stepVelocityOf(o1);
    for (int j = 0; j < count; ++j) {
      // Every point Bullet keeps counts (it drops them past its breaking threshold), so resting
      // contacts do not flicker between touching and not.
      const btManifoldPoint& p = m->getContactPoint(j);
      Collider* c0 = colliderOf(o0, p.m_index0);
      Collider* c1 = colliderOf(o1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Bullet's normal points from the second object towards the first.
      w.contacts.touch(*c0, *c1, {toGlm(p.getPositionWorldOnB()), toGlm(p.m_normalWorldOnB), p.getDistance()}, v0, v1);
    }
  }
}

// Pairs the filter would now refuse are dropped; pairs it would now allow are found again.
struct DropRefused : btOverlapCallback {
  explicit DropRefused(const PairFilter& f) : filter(f) {}
  bool processOverlap(btBroadphasePair& pair) override {
    return !filter.needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
  }
  const PairFilter& filter;
};

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  Side a, b;
  if (!sideOf(static_cast<const btCollisionObject*>(p0->m_clientObject), a) ||
      !sideOf(static_cast<const btCollisionObject*>(p1->m_clientObject), b))
    return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
           (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
  if (a.owner && a.owner == b.owner) return false;
  if (!((m_masks[std::size_t(a.layer)] >> b.layer) & 1u)) return false;
  const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
  for (const auto& [x, y] : m_ignored)
    if ((standsFor(o0, x) && standsFor(o1, y)) || (standsFor(o0, y) && standsFor(o1, x))) return false;
  // Solid contacts need a dynamic body; trigger overlaps need something that moves.
  if (!a.trigger && !b.trigger) return a.dynamic || b.dynamic;
  return a.moving || b.moving;
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (const Rigidbody* r : *stepping) {
    btRigidBody& body = *PhysicsAccess::state(*r)->body;
    if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
    body.applyDamping(timeStep);
    body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
  }
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
  // Every kinematic body steps; character controllers and triggers are no rigid bodies.
  for (const Rigidbody* r : *stepping)
    if (btRigidBody& body = *PhysicsAccess::state(*r)->body;
        body.isKinematicObject() && body.getActivationState() != ISLAND_SLEEPING)
      body.saveKinematicState(timeStep);
}

btDefaultCollisionConstructionInfo collisionPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

WorldState::WorldState() {
  world.stepping = &stepping;
  layerMasks.fill(0xFFFFFFFFu);
  world.setGravity(btVector3(0, 0, 0));
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Boxes meet triangles (terrain, meshes) by separating axes and face clipping, see BoxCollider.
  world.getDispatchInfo().m_enableSatConvex = true;
}

Collider* colliderOf(const btCollisionObject* object, int childIndex) {
  if (kindOf(*object) == ObjectKind::Collider) return static_cast<Collider*>(object->getUserPointer());
  if (kindOf(*object) != ObjectKind::Body) return nullptr;
  const BodyState* s = PhysicsAccess::state(*static_cast<const Rigidbody*>(object->getUserPointer()));
  if (!s || s->parts.empty()) return nullptr;
  if (s->parts.size() == 1) return s->parts.front();
  return childIndex >= 0 && std::size_t(childIndex) < s->parts.size() ? s->parts[std::size_t(childIndex)] : nullptr;
}

bool atRest(const Collider& collider) {
  const ColliderState& cs = *PhysicsAccess::state(collider);
  const btCollisionObject* o = cs.inBody ? PhysicsAccess::state(*cs.body)->body.get() : cs.object.get();
  return o && !o->isActive();
}

Rigidbody* bodyOf(const btCollisionObject* object) {
  if (kindOf(*object) == ObjectKind::Body) return static_cast<Rigidbody*>(object->getUserPointer());
  if (kindOf(*object) == ObjectKind::Collider)
    return PhysicsAccess::state(*static_cast<const Collider*>(object->getUserPointer()))->body;
  return nullptr;
}

PhysicsWorld::PhysicsWorld() : m_state(std::make_unique<WorldState>()) {}

// The scene's objects are gone by now (extensions outlive them), so Bullet holds nothing of theirs.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(Scene& scene) {
  PhysicsWorld& world = scene.extension<PhysicsWorld>();
  if (!world.m_scene) {
    world.m_scene = &scene;
    scene.addSystem(&world);
  }
  return world;
}

glm::vec3 PhysicsWorld::gravity() const { return m_state->gravity; }

void PhysicsWorld::setGravity(glm::vec3 metresPerSecondSquared) {
  m_state->gravity = metresPerSecondSquared;
  for (Rigidbody* body : m_state->bodies) body->wakeUp();
}

void PhysicsWorld::ignoreCollision(const Collider& a, const Collider& b) {
  WorldState& w = *m_state;
  if (&a == &b) return;
  // Colliders added this frame join the world (and find their overlaps) first, so that the pair
  // is dropped below whether it overlaps already or not.
  flushChanges();
  w.ignoredPairs.emplace_back(&a, &b);
  DropRefused drop(w.filter);
  w.broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&drop, &w.dispatcher);
}

void PhysicsWorld::forgetIgnoredPairsOf(const Collider& collider) {
  std::erase_if(m_state->ignoredPairs, [&](const auto& p) { return p.first == &collider || p.second == &collider; });
}

void PhysicsWorld::setLayersCollide(int layerA, int layerB, bool collide) {
  if (!validLayer(layerA) || !validLayer(layerB) || layersCollide(layerA, layerB) == collide) return;
  auto& masks = m_state->layerMasks;
  const auto flip = [&](int row, int column) {
    if (collide)
      masks[std::size_t(row)] |= 1u << column;
    else
      masks[std::size_t(row)] &= ~(1u << column);
  };
  flip(layerA, layerB);
  flip(layerB, layerA);
  WorldState& w = *m_state;
  if (!collide) {
    DropRefused drop(w.filter);
    w.broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&drop, &w.dispatcher);
    return;
  }
  // Resting objects are not tested against each other again unless they move: put everything
  // back in, which is rare (layer rules are set up with the scene).
  for (Rigidbody* body : w.bodies) applyBodySettings(*this, *body);
  for (Collider* c : w.colliders)
    if (ColliderState* cs = PhysicsAccess::state(*c); cs->object) {
      const int group = cs->object->getBroadphaseHandle()->m_collisionFilterGroup;
      const int mask = cs->object->getBroadphaseHandle()->m_collisionFilterMask;
      w.world.removeCollisionObject(cs->object.get());
      w.world.addCollisionObject(cs->object.get(), group, mask);
    }
}

bool PhysicsWorld::layersCollide(int layerA, int layerB) const {
  if (!validLayer(layerA) || !validLayer(layerB)) return false;
  return (m_state->layerMasks[std::size_t(layerA)] >> layerB) & 1u;
}

void PhysicsWorld::physicsStep() {
  // Scene::step runs physics steps only while game time runs; guard direct calls the same way.
  if (m_scene->clock().timeScale() <= 0.0f) return;
  step(m_scene->clock().fixedStep());
}

void PhysicsWorld::step(float seconds) {
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
  WorldState& w = *m_state;
  syncBeforeStep(*this);
  integrate(w, seconds);
  w.contacts.beginStep();
  w.world.stepSimulation(seconds, 0, seconds);
  collectContacts(w);
  collectBrokenJoints(*this);
  writeBack(*this);
  w.lastStepTime = m_scene->clock().time();
  w.lastStepLength = seconds;
  ++w.stepCount;
  w.contacts.deliver();
}

void PhysicsWorld::flushChanges() { flushStructure(*this); }

std::size_t PhysicsWorld::bodyCount() const { return m_state->bodies.size(); }

std::size_t PhysicsWorld::colliderCount() const { return m_state->colliders.size(); }

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() { return m_state->world; }

}  // namespace engine

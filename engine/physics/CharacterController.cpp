#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct ControllerState {
  glm::vec3 velocity{0.0f};
  float fallSpeed = 0.0f;  // m/s, downwards positive, for simpleMove
  bool grounded = false;
};

namespace {

constexpr float kSkin = 0.01f;  // gap kept to what the capsule touches (metres)
constexpr int kSlides = 3;      // wall contacts handled per move

struct SweepHit {
  bool hit = false;
  float fraction = 1.0f;
  glm::vec3 normal{0.0f};
};

// The first solid surface the capsule meets moving from `from` by `delta`, leaving out its own
// object, triggers, layers it does not collide with and surfaces it is moving away from.
class Blockers : public btCollisionWorld::ClosestConvexResultCallback {
public:
  Blockers(const PhysicsWorld& world, const btCollisionObject& self, int layer, const btVector3& from,
           const btVector3& to, float minUp)
      : ClosestConvexResultCallback(from, to),
        m_world(world),
        m_self(self),
        m_layer(layer),
        m_direction(to - from),
        m_minUp(minUp) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == &m_self || kindOf(*o) == ObjectKind::NoOwner || !o->hasContactResponse()) return false;
    const Collider* c = colliderOf(o, -1);
    const int layer = c ? c->gameObject().layer() : PhysicsAccess::state(*bodyOf(o))->layer;
    return m_world.layersCollide(m_layer, layer);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(m_direction) >= 0.0f || n.y() < m_minUp) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, true);
  }

private:
  const PhysicsWorld& m_world;
  const btCollisionObject& m_self;
  int m_layer;
  btVector3 m_direction;
  float m_minUp;  // surfaces whose normal points less upwards than this are passed by
};

SweepHit sweep(PhysicsWorld& world, const ColliderState& cs, int layer, glm::vec3 from, glm::vec3 delta,
               float minUp) {
  if (glm::length(delta) < 1e-7f) return {};
  const btTransform start(btQuaternion::getIdentity(), toBt(from));
  const btTransform end(btQuaternion::getIdentity(), toBt(from + delta));
  Blockers blockers(world, *cs.object, layer, start.getOrigin(), end.getOrigin(), minUp);
  world.bulletWorld().convexSweepTest(static_cast<const btConvexShape*>(cs.shape.get()), start, end, blockers);
  if (!blockers.hasHit()) return {};
  return {true, blockers.m_closestHitFraction, glm::normalize(toGlm(blockers.m_hitNormalWorld))};
}

// Moves `pos` along `delta` up to the first blocker, keeping the skin gap.
SweepHit advance(PhysicsWorld& world, const ColliderState& cs, int layer, glm::vec3& pos, glm::vec3 delta,
                 float minUp = -2.0f) {
  const SweepHit hit = sweep(world, cs, layer, pos, delta, minUp);
  const float length = glm::length(delta);
  if (!hit.hit) {
    pos += delta;
  } else if (length > 0.0f) {
    pos += delta * (std::max(0.0f, hit.fraction * length - kSkin) / length);
  }
  return hit;
}

}  // namespace

CharacterController::CharacterController() : m_controller(std::make_unique<ControllerState>()) {}

CharacterController::CharacterController(const CharacterController& other)
    : Collider(other),
      stepOffset(other.stepOffset),
      slopeLimit(other.slopeLimit),
      m_radius(other.m_radius),
      m_height(other.m_height),
      m_controller(std::make_unique<ControllerState>()) {}

CharacterController::~CharacterController() = default;

std::shared_ptr<btCollisionShape> CharacterController::makeShape(const glm::vec3& scale) const {
  const float r = m_radius * std::max(std::abs(scale.x), std::abs(scale.z));
  const float h = std::max(m_height * std::abs(scale.y), 2.0f * r);
  if (!(r > 0.0f) || !std::isfinite(h)) return nullptr;
  return std::make_shared<btCapsuleShape>(r, h - 2.0f * r);
}

float CharacterController::volume(const glm::vec3&) const { return 0.0f; }

void CharacterController::move(glm::vec3 displacement) {
  ColliderState* cs = PhysicsAccess::state(*this);
  if (cs) cs->world->flushChanges();
  Transform& t = transform();
  const float dt = scene().clock().deltaTime();
  if (!cs || !cs->object) {
    // Not in the world (disabled, or no valid shape): it moves without collisions.
    t.translate(displacement, Space::World);
    m_controller->velocity = dt > 0.0f ? displacement / dt : glm::vec3(0.0f);
    return;
  }
  PhysicsWorld& world = *cs->world;
  const int layer = gameObject().layer();
  const glm::vec3 offset = t.rotation() * (cs->key.scale * center());
  const glm::vec3 start = t.position() + offset;
  const float walkable = std::cos(glm::radians(slopeLimit));
  glm::vec3 pos = start;

  // Up by the step height first, so that the slide passes over low steps.
  const glm::vec3 horizontal(displacement.x, 0.0f, displacement.z);
  const bool walking = glm::length(horizontal) > 1e-6f;
  const float before = pos.y;
  if (walking && stepOffset > 0.0f) advance(world, *cs, layer, pos, {0.0f, stepOffset, 0.0f});
  const float raised = pos.y - before;

  glm::vec3 remaining = horizontal;
  for (int i = 0; i < kSlides && glm::length(remaining) > 1e-6f; ++i) {
    const glm::vec3 from = pos;
    const SweepHit hit = advance(world, *cs, layer, pos, remaining);
    if (!hit.hit) break;
    remaining -= pos - from;
    // Walkable slopes are climbed along their plane; steeper ones are walls slid along.
    glm::vec3 n = hit.normal;
    if (n.y < walkable) n = glm::length(glm::vec3(n.x, 0, n.z)) > 1e-6f ? glm::normalize(glm::vec3(n.x, 0, n.z)) : n;
    remaining -= n * glm::dot(remaining, n);
  }

  // Down by what was raised plus any fall asked for; up when asked to rise.
  m_controller->grounded = false;
  const float down = raised - std::min(0.0f, displacement.y);
  if (displacement.y > 0.0f) advance(world, *cs, layer, pos, {0.0f, displacement.y, 0.0f});
  // Walls beside the capsule are no floor: only surfaces facing up stop the way down.
  // The sweep reaches a little further than asked, to find ground just under the skin gap.
  const float probe = 2.0f * kSkin;
  const SweepHit floor = advance(world, *cs, layer, pos, {0.0f, -(down + probe), 0.0f}, 0.05f);
  if (!floor.hit) pos.y += probe;
  m_controller->grounded = floor.hit && floor.normal.y >= walkable;

  t.setPosition(pos - offset);
  m_controller->velocity = dt > 0.0f ? (pos - start) / dt : glm::vec3(0.0f);
  cs->velocity = m_controller->velocity;
  cs->pushed = {t.position(), t.rotation()};
  cs->seenChanges = t.changeCount();
  cs->object->setWorldTransform(toBt(pos, cs->pushed.rotation));
  world.bulletWorld().updateSingleAabb(cs->object.get());  // queries see it there at once
}

void CharacterController::simpleMove(glm::vec3 horizontalVelocity) {
  const float dt = scene().clock().deltaTime();
  if (!(dt > 0.0f)) return;
  // Falling speed builds up under gravity while nothing walkable is underfoot.
  const float g = -PhysicsWorld::of(scene()).gravity().y;
  m_controller->fallSpeed = m_controller->grounded ? 0.0f : m_controller->fallSpeed + g * dt;
  move({horizontalVelocity.x * dt, -m_controller->fallSpeed * dt, horizontalVelocity.z * dt});
}

bool CharacterController::isGrounded() const { return m_controller->grounded; }

glm::vec3 CharacterController::velocity() const { return m_controller->velocity; }

}  // namespace engine

#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet needs end points: "unbounded" rays stop this far away (metres), past any scene.
constexpr float kUnbounded = 1e4f;

struct QueryFilter {
  std::uint32_t mask;
  QueryTriggers triggers;
  const GameObject* ignored = nullptr;  // passed over with its descendants

  bool accepts(const Collider* c) const {
    const ColliderState* cs = c ? PhysicsAccess::state(*c) : nullptr;
    if (!cs || (triggers == QueryTriggers::Ignore && cs->trigger)) return false;
    const GameObject& object = c->gameObject();
    if (ignores(object)) return false;
    return (mask >> object.layer()) & 1u;
  }

  bool ignores(const GameObject& object) const {
    return ignored && (&object == ignored || object.isDescendantOf(*ignored));
  }

  // Whether a Bullet object may yield a hit this filter keeps, asked before any shape test: an
  // object whose every hit would be dropped (the caster's own capsule, a trigger a query leaves
  // out, a layer outside the mask) is passed over. A body of several colliders is decided per
  // collider after the test, unless the whole body belongs to the ignored object.
  bool mayAccept(const btBroadphaseProxy* proxy) const {
    const auto& o = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    switch (kindOf(o)) {
      case ObjectKind::Collider: return accepts(static_cast<const Collider*>(o.getUserPointer()));
      case ObjectKind::Body: {
        const auto& body = *static_cast<const Rigidbody*>(o.getUserPointer());
        const BodyState* s = PhysicsAccess::state(body);
        if (!s || s->parts.empty()) return false;
        if (s->parts.size() == 1) return accepts(s->parts.front());
        return !ignores(body.gameObject());
      }
      case ObjectKind::NoOwner: break;
    }
    return false;
  }
};

bool ownObject(const btBroadphaseProxy* proxy) {
  return kindOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)) != ObjectKind::NoOwner;
}

// For a compound shape Bullet stores the child's number in the triangle field, which is what
// `colliderOf` needs to tell a body's parts apart. Shapes without such detail give no info, hence
// -1.
int childIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Call only for a collider the filter accepted, since its state is dereferenced.
RaycastHit hitOn(Collider& c, glm::vec3 point, glm::vec3 normal, float distance) {
  return {&c, &c.gameObject(), point, normal, distance, PhysicsAccess::state(c)->body};
}

// Only the rotation part is applied: a normal is a direction, so the object's position must not
// shift it.
glm::vec3 worldNormal(const btCollisionObject* o, const btVector3& normal, bool inWorld) {
  return toGlm(inWorld ? normal : o->getWorldTransform().getBasis() * normal);
}

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
  RayCollector(QueryFilter filter, bool all) : m_filter(filter), m_all(all) {}

  // Separate from the constructor because the end point is known only once the direction and
  // distance have been normalised and bounded.
  void setEnds(glm::vec3 from, glm::vec3 to) {
    m_from = from;
    m_to = to;
    m_length = glm::distance(from, to);
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override { return m_filter.mayAccept(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = colliderOf(r.m_collisionObject, childIndex(r.m_localShapeInfo));
    // Returning the unchanged fraction keeps a filtered-out collider from hiding the ones behind
    // it.
    if (!m_filter.accepts(c)) return m_closestHitFraction;
    const float f = r.m_hitFraction;
    // The fraction runs from 0 to 1 along the ray: 0.25 on a 40 m ray is a hit 10 m from the
    // start.
    const RaycastHit hit = hitOn(*c, glm::mix(m_from, m_to, f),
                                 worldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace), f * m_length);
    // Bullet's `hasHit()` reads this field.
    m_collisionObject = r.m_collisionObject;
    if (m_all) {
      hits.push_back(hit);
    } else {
      // A nearest-hit query keeps only what lies closer than the best so far.
      nearest = hit;
      m_closestHitFraction = f;
    }
    return m_closestHitFraction;
  }

  std::vector<RaycastHit> hits;
  std::optional<RaycastHit> nearest;

private:
  QueryFilter m_filter;
  bool m_all;
  glm::vec3 m_from{0.0f}, m_to{0.0f};
  float m_length = 0.0f;
};

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
  SweepCollector(QueryFilter filter, float length) : m_filter(filter), m_length(length) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return m_filter.mayAccept(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = colliderOf(r.m_hitCollisionObject, childIndex(r.m_localShapeInfo));
    // Colliders touched at the very start are overlapped, not hit.
    if (r.m_hitFraction <= 0.0f || !m_filter.accepts(c)) return m_closestHitFraction;
    // Lowered only after the filter and the start-overlap test, so a rejected collider cannot cut
    // the sweep short.
    m_closestHitFraction = r.m_hitFraction;
    // The point is used as world coordinates without a transform, despite its field's name; only
    // the normal may need turning.
    hit = hitOn(*c, toGlm(r.m_hitPointLocal),
                worldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace),
                r.m_hitFraction * m_length);
    return m_closestHitFraction;
  }

  std::optional<RaycastHit> hit;

private:
  QueryFilter m_filter;
  float m_length;
};

// A height field or triangle mesh, alone or placed in a compound (terrain is).
bool trianglesOnly(const btCollisionShape& shape) {
  if (shape.isConcave()) return true;
  if (!shape.isCompound()) return false;
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (!trianglesOnly(*compound.getChildShape(i))) return false;
  return compound.getNumChildShapes() > 0;
}

// What the bounds of a convex shape tell of its overlap with a ball, before any shape test.
enum class BallOverlap { Certain, None, Unsure };

// Bounds wholly inside the ball (by a centimetre) mean an overlap, bounds wholly outside it none;
// bounds that hold the ball's centre are left to the shape test, which then measures a
// penetration of the shapes' cores rather than a distance between them.
BallOverlap ballOverlap(const btCollisionObject& o, const btVector3& centre, btScalar radius) {
  const btCollisionShape& shape = *o.getCollisionShape();
  if (!shape.isConvex()) return BallOverlap::Unsure;
  btVector3 low, high;
  shape.getAabb(o.getWorldTransform(), low, high);
  btScalar nearest = 0.0f, farthest = 0.0f;
  bool holdsCentre = true;
  for (int i = 0; i < 3; ++i) {
    const btScalar out = std::max({low[i] - centre[i], centre[i] - high[i], btScalar(0)});
    holdsCentre = holdsCentre && out == 0.0f;
    nearest += out * out;
    const btScalar far = std::max(std::abs(low[i] - centre[i]), std::abs(high[i] - centre[i]));
    farthest += far * far;
  }
  constexpr btScalar kSure = 0.01f;
  if (nearest > (radius + kSure) * (radius + kSure)) return BallOverlap::None;
  if (!holdsCentre && radius > kSure && farthest < (radius - kSure) * (radius - kSure)) return BallOverlap::Certain;
  return BallOverlap::Unsure;
}

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
  OverlapCollector(QueryFilter filter, QueryStaticMeshes staticMeshes, const btCollisionObject& probe,
                   const btVector3& centre, btScalar radius)
      : m_filter(filter), m_staticMeshes(staticMeshes), m_probe(probe), m_centre(centre), m_radius(radius) {}

  // Asked of each object in the ball's bounds, in the broadphase's order. A convex shape whose
  // bounds settle the question is taken (or passed over) here, in its turn, instead of by the
  // shape test: a crowd sensing its neighbours sees mostly shapes well inside its ball.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ownObject(proxy)) return false;
    const auto& o = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (m_staticMeshes == QueryStaticMeshes::Skip && o.isStaticObject() && trianglesOnly(*o.getCollisionShape()))
      return false;
    switch (ballOverlap(o, m_centre, m_radius)) {
      case BallOverlap::Certain: take(colliderOf(&o, -1)); return false;
      case BallOverlap::None: return false;
      case BallOverlap::Unsure: break;
    }
    return true;
  }

  btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (p.getDistance() > 0.0f) return 0;
    const bool probeFirst = w0->getCollisionObject() == &m_probe;
    take(probeFirst ? colliderOf(w1->getCollisionObject(), index1) : colliderOf(w0->getCollisionObject(), index0));
    return 0;
  }

  // Filled while Bullet walks the world, from needsCollision too (which Bullet holds const).
  mutable std::vector<Collider*> found;

private:
  void take(Collider* c) const {
    if (m_filter.accepts(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
  }

  QueryFilter m_filter;
  QueryStaticMeshes m_staticMeshes;
  const btCollisionObject& m_probe;
  btVector3 m_centre;
  btScalar m_radius;
};

// Changes both arguments in place: direction (0, 0, 5) becomes (0, 0, 1) and an infinite distance
// becomes 10000.
bool usableDirection(glm::vec3& direction, float& maxDistance) {
  const float length = glm::length(direction);
  // The negated comparisons also refuse NaN, for which every ordered comparison is false.
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return false;
  direction /= length;
  // Without this bound an infinite distance times a zero component of the direction would give NaN
  // end points.
  maxDistance = std::min(maxDistance, kUnbounded);
  return true;
}

// Runs the ray through Bullet; the collector holds what it met.
bool castRay(Scene& scene, glm::vec3 origin, glm::vec3 direction, float maxDistance, RayCollector& collector) {
  if (!usableDirection(direction, maxDistance)) return false;
  PhysicsWorld& world = PhysicsWorld::of(scene);
  world.flushChanges();
  // The collector needs the same end points as the ray test, or fractions would map to wrong
  // positions.
  collector.setEnds(origin, origin + direction * maxDistance);
  world.bulletWorld().rayTest(toBt(origin), toBt(origin + direction * maxDistance), collector);
  return true;
}

// Moves a convex shape in a straight line; both transforms carry the same `turn`, so it does not
// rotate on the way.
std::optional<RaycastHit> sweep(Scene& scene, const btConvexShape& shape, const btQuaternion& turn, glm::vec3 start,
                                glm::vec3 direction, float maxDistance, QueryFilter filter) {
  // A zero distance is refused here, though a ray allows it: the shape would not move, and start
  // overlaps are not hits.
  if (!usableDirection(direction, maxDistance) || maxDistance <= 0.0f) return std::nullopt;
  PhysicsWorld& world = PhysicsWorld::of(scene);
  world.flushChanges();
  // Built after `usableDirection`, so fractions are scaled by the bounded distance and not by
  // infinity.
  SweepCollector collector(filter, maxDistance);
  world.bulletWorld().convexSweepTest(&shape, btTransform(turn, toBt(start)),
                                      btTransform(turn, toBt(start + direction * maxDistance)), collector);
  return collector.hit;
}

// Collects, in the order the broadphase walks its trees, the objects whose bounds a box swept
// along a line may reach.
class BoundsCollector : public btBroadphaseRayCallback {
public:
  BoundsCollector(std::vector<const btBroadphaseProxy*>& found, const btVector3& along) : m_found(found) {
    const btScalar length = along.length();
    const btVector3 unit = length > 0.0f ? along / length : btVector3(0, 0, 0);
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = unit[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / unit[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = length;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    m_found.push_back(proxy);
    return true;
  }

private:
  std::vector<const btBroadphaseProxy*>& m_found;
};

// One of the parallel capsules of capsuleCastNearest, where it starts and ends.
struct CapsuleSweep {
  btCapsuleShape shape;
  btTransform from, to;

  CapsuleSweep(glm::vec3 p1, glm::vec3 p2, float radius, glm::vec3 unitDirection, float distance)
      : shape(radius, glm::length(p2 - p1)) {
    // As capsuleCast places it: along Bullet's Y axis, centred between the cap centres.
    const glm::vec3 spine = p2 - p1;
    const btQuaternion turn = toBt(glm::quat(glm::vec3(0, 1, 0), spine / glm::length(spine)));
    const glm::vec3 centre = (p1 + p2) * 0.5f;
    from = btTransform(turn, toBt(centre));
    to = btTransform(turn, toBt(centre + unitDirection * distance));
  }

  // The box the capsule sweeps through, widened by `margin`.
  btDbvtVolume sweptBounds(btScalar margin) const {
    btVector3 low, high, lowEnd, highEnd;
    shape.getAabb(from, low, high);
    shape.getAabb(to, lowEnd, highEnd);
    low.setMin(lowEnd);
    high.setMax(highEnd);
    const btVector3 widen(margin, margin, margin);
    return btDbvtVolume::FromMM(low - widen, high + widen);
  }
};

}  // namespace

std::optional<RaycastHit> raycast(Scene& scene, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  std::uint32_t layerMask, QueryTriggers triggers) {
  RayCollector collector({layerMask, triggers}, false);
  // The result can be ignored: when no ray is cast, `nearest` is still empty.
  castRay(scene, origin, direction, maxDistance, collector);
  return collector.nearest;
}

std::optional<RaycastHit> raycastIgnoring(Scene& scene, const GameObject& ignored, glm::vec3 origin,
                                          glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                                          QueryTriggers triggers) {
  RayCollector collector({layerMask, triggers, &ignored}, false);
  castRay(scene, origin, direction, maxDistance, collector);
  return collector.nearest;
}

std::vector<RaycastHit> raycastAll(Scene& scene, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                   std::uint32_t layerMask, QueryTriggers triggers) {
  RayCollector collector({layerMask, triggers}, true);
  if (!castRay(scene, origin, direction, maxDistance, collector)) return {};
  auto& hits = collector.hits;
  // Bullet reports hits in no useful order, and the pass below relies on the nearest coming first.
  // With A at 2 m, B at 2.5 m and A again at 3 m, the result is A at 2 and B at 2.5.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  // A collider is reported once, where the ray first meets it (meshes report both faces).
  std::vector<RaycastHit> unique;
  for (const RaycastHit& h : hits)
    if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit& u) { return u.collider == h.collider; }))
      unique.push_back(h);
  return unique;
}

std::optional<RaycastHit> linecast(Scene& scene, glm::vec3 from, glm::vec3 to, std::uint32_t layerMask,
                                   QueryTriggers triggers) {
  // Equal end points give a zero direction and so no hit.
  return raycast(scene, from, to - from, glm::distance(from, to), layerMask, triggers);
}

std::optional<RaycastHit> sphereCast(Scene& scene, glm::vec3 origin, float radius, glm::vec3 direction,
                                     float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
  // A zero, negative or NaN radius falls back to a plain ray.
  if (!(radius > 0.0f)) return raycast(scene, origin, direction, maxDistance, layerMask, triggers);
  const btSphereShape ball(radius);
  return sweep(scene, ball, btQuaternion::getIdentity(), origin, direction, maxDistance, {layerMask, triggers});
}

std::optional<RaycastHit> capsuleCast(Scene& scene, glm::vec3 p1, glm::vec3 p2, float radius, glm::vec3 direction,
                                      float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
  const glm::vec3 spine = p2 - p1;
  const float length = glm::length(spine);
  // Nearly coincident centres make a sphere, and `spine / length` below is kept from dividing by
  // zero.
  if (!(length > 1e-6f)) return sphereCast(scene, p1, radius, direction, maxDistance, layerMask, triggers);
  if (!(radius > 0.0f)) return std::nullopt;
  // Bullet's capsule lies along its Y axis, centred between the cap centres.
  const btCapsuleShape capsule(radius, length);
  // This quaternion turns the first vector onto the second and expects both to be unit length.
  const glm::quat turn(glm::vec3(0, 1, 0), spine / length);
  return sweep(scene, capsule, toBt(turn), (p1 + p2) * 0.5f, direction, maxDistance, {layerMask, triggers});
}

std::optional<RaycastHit> capsuleCastNearest(Scene& scene, glm::vec3 p1, glm::vec3 p2, float radius,
                                             std::span<const glm::vec3> offsets, glm::vec3 direction,
                                             float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
  std::optional<RaycastHit> nearest;
  const auto keepNearer = [&nearest](const std::optional<RaycastHit>& hit) {
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  };
  const bool degenerate = !(radius > 0.0f) || std::any_of(offsets.begin(), offsets.end(), [&](glm::vec3 o) {
    return !(glm::length((p2 + o) - (p1 + o)) > 1e-6f);
  });
  if (degenerate) {
    for (const glm::vec3 o : offsets) keepNearer(capsuleCast(scene, p1 + o, p2 + o, radius, direction, maxDistance, layerMask, triggers));
    return nearest;
  }
  if (offsets.empty() || !usableDirection(direction, maxDistance) || maxDistance <= 0.0f) return std::nullopt;
  PhysicsWorld& world = PhysicsWorld::of(scene);
  world.flushChanges();

  // One walk of the broadphase along the first capsule's path, with bounds wide enough for all of
  // them (and a centimetre to spare for rounding), finds every object any of the casts would
  // have found on its own, in the same order.
  constexpr btScalar kSpare = 0.01f;
  const CapsuleSweep first(p1 + offsets[0], p2 + offsets[0], radius, direction, maxDistance);
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
  for (const glm::vec3 o : offsets) {
    const CapsuleSweep cast(p1 + o, p2 + o, radius, direction, maxDistance);
    btVector3 castLow, castHigh;
    cast.shape.getAabb(btTransform(cast.from.getBasis(), cast.from.getOrigin() - first.from.getOrigin()), castLow,
                       castHigh);
    low.setMin(castLow);
    high.setMax(castHigh);
  }
  const btVector3 spare(kSpare, kSpare, kSpare);
  static thread_local std::vector<const btBroadphaseProxy*> found;
  found.clear();
  BoundsCollector walk(found, first.to.getOrigin() - first.from.getOrigin());
  world.bulletWorld().getBroadphase()->rayTest(first.from.getOrigin(), first.to.getOrigin(), walk, low - spare,
                                               high + spare);

  // Each cast then tests, as Bullet's own sweep would, the objects whose bounds meet its path.
  for (const glm::vec3 o : offsets) {
    const CapsuleSweep cast(p1 + o, p2 + o, radius, direction, maxDistance);
    const btDbvtVolume path = cast.sweptBounds(kSpare);
    SweepCollector collector({layerMask, triggers}, maxDistance);
    for (const btBroadphaseProxy* proxy : found) {
      // The world's broadphase is a btDbvtBroadphase: its proxies hold their tree leaves.
      if (!Intersect(static_cast<const btDbvtProxy*>(proxy)->leaf->volume, path)) continue;
      if (!collector.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) continue;
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      btCollisionWorld::objectQuerySingle(&cast.shape, cast.from, cast.to, object, object->getCollisionShape(),
                                          object->getWorldTransform(), collector, 0.0f);
    }
    keepNearer(collector.hit);
  }
  return nearest;
}

std::vector<Collider*> overlapSphere(Scene& scene, glm::vec3 centre, float radius, std::uint32_t layerMask,
                                     QueryTriggers triggers, QueryStaticMeshes staticMeshes) {
  if (!(radius >= 0.0f) || !std::isfinite(radius)) return {};
  PhysicsWorld& world = PhysicsWorld::of(scene);
  world.flushChanges();
  btSphereShape ball(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&ball);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
  OverlapCollector collector({layerMask, triggers}, staticMeshes, probe, toBt(centre), ball.getRadius());
  world.bulletWorld().contactTest(&probe, collector);
  return collector.found;
}

}  // namespace engine

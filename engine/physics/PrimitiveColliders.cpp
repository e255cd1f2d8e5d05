#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Cap on a box's margin, reached once its smallest half extent is 0.2; a half extent of 0.1 gets
// 0.02.
constexpr float kDefaultMargin = 0.04f;

float largest(const glm::vec3& v) { return std::max({v.x, v.y, v.z}); }

// Boxes of one size share one shape: working out a box's faces costs far more than the box
// itself, and a scene makes many boxes of a few sizes (ragdoll limbs, markers, props). Nothing
// changes a box shape once made, so sharing it is safe.
std::shared_ptr<btBoxShape> sharedBox(const glm::vec3& half) {
  static std::mutex guard;
  static std::map<std::array<float, 3>, std::weak_ptr<btBoxShape>> made;
  static std::size_t pruneAt = 256;
  const std::lock_guard lock(guard);
  std::weak_ptr<btBoxShape>& slot = made[{half.x, half.y, half.z}];
  if (std::shared_ptr<btBoxShape> box = slot.lock()) return box;
  auto box = std::make_shared<btBoxShape>(toBt(half));
  // Bullet keeps the margin inside the box; thin boxes need a thinner one.
  box->setMargin(std::min(kDefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
  // Against a triangle, GJK gives one contact a step and, once a falling box is deeper than its
  // thin margin, a depth that may point down through the triangle: a small box set down on wide
  // terrain cells spun and sank through. Its faces let Bullet clip a whole face against the
  // triangle instead, by separating axes, which holds it on either side of any triangle.
  box->initializePolyhedralFeatures();
  slot = box;
  if (made.size() > pruneAt) {
    std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
    pruneAt = 2 * made.size() + 256;
  }
  return box;
}

float ballVolume(float r) { return 4.0f / 3.0f * kPi * r * r * r; }

// Radius and whole length of a capsule at a world scale.
struct CapsuleSize {
  float radius;
  float height;
};

// The radius grows with the larger of the two scales across the axis, the height with the scale
// along it. The height is held to at least the diameter: radius 0.5 and height 2 along y at scale
// (3, 1, 1) give radius 1.5 and height 3, a plain ball.
CapsuleSize capsuleSize(const CapsuleCollider& c, const glm::vec3& scale) {
  const glm::vec3 s = glm::abs(scale);
  const int axis = std::clamp(c.direction(), 0, 2);
  const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  const float radius = c.radius() * across;
  return {radius, std::max(c.height() * s[axis], 2.0f * radius)};
}

}  // namespace

std::shared_ptr<btCollisionShape> BoxCollider::makeShape(const glm::vec3& scale) const {
  const glm::vec3 half = glm::abs(m_size * scale) * 0.5f;
  if (!(std::min({half.x, half.y, half.z}) > 0.0f) || !std::isfinite(largest(half))) return nullptr;
  return sharedBox(half);
}

float BoxCollider::volume(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(m_size * scale);
  return s.x * s.y * s.z;
}

std::shared_ptr<btCollisionShape> SphereCollider::makeShape(const glm::vec3& scale) const {
  const float r = m_radius * largest(glm::abs(scale));
  // The negated test also refuses a NaN radius.
  if (!(r > 0.0f) || !std::isfinite(r)) return nullptr;
  return std::make_shared<btSphereShape>(r);
}

float SphereCollider::volume(const glm::vec3& scale) const { return ballVolume(m_radius * largest(glm::abs(scale))); }

std::shared_ptr<btCollisionShape> CapsuleCollider::makeShape(const glm::vec3& scale) const {
  const CapsuleSize s = capsuleSize(*this, scale);
  if (!(s.radius > 0.0f) || !std::isfinite(s.height)) return nullptr;
  // Bullet takes only the straight part between the caps; capsuleSize keeps it from going
  // negative.
  const float cylinder = s.height - 2.0f * s.radius;
  switch (std::clamp(m_direction, 0, 2)) {
    case 0: return std::make_shared<btCapsuleShapeX>(s.radius, cylinder);
    case 2: return std::make_shared<btCapsuleShapeZ>(s.radius, cylinder);
    default: return std::make_shared<btCapsuleShape>(s.radius, cylinder);
  }
}

float CapsuleCollider::volume(const glm::vec3& scale) const {
  const CapsuleSize s = capsuleSize(*this, scale);
  return kPi * s.radius * s.radius * (s.height - 2.0f * s.radius) + ballVolume(s.radius);
}

}  // namespace engine

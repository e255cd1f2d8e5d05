#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Scene;

/// Every layer (bit i set = layer i).
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
/// Layer 2 is left out of ray, line and shape casts unless a mask asks for it.
inline constexpr std::uint32_t kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

/// Whether queries report trigger colliders.
enum class QueryTriggers { Ignore, Collide };

/// Whether an overlap looks at terrain and static triangle meshes (the ground, trunks, rocks).
/// Of all shapes they cost the most to test, triangle by triangle; a query after characters,
/// vehicles and props has no use for them and skips them before any test.
enum class QueryStaticMeshes { Include, Skip };

/// One hit of a query. For a cast the point is where the moving shape first touches, the
/// distance how far it travelled (metres); the normal is the hit surface's, facing the caster.
struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* object = nullptr;  ///< the collider's object
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Rigidbody* rigidbody = nullptr;  ///< the collider's body, or nullptr when static
};

/// The nearest collider along a ray from `origin` (direction need not be unit length) within
/// `maxDistance` metres, among the layers in `layerMask`. A zero direction hits nothing.
std::optional<RaycastHit> raycast(Scene& scene, glm::vec3 origin, glm::vec3 direction,
                                  float maxDistance = INFINITY, std::uint32_t layerMask = kDefaultRaycastLayers,
                                  QueryTriggers triggers = QueryTriggers::Collide);
/// The nearest collider along the ray that is neither on `ignored` nor on one of its descendants
/// (a vehicle's probe passing over its own parts), with raycast's other rules. Allocates nothing.
std::optional<RaycastHit> raycastIgnoring(Scene& scene, const GameObject& ignored, glm::vec3 origin,
                                          glm::vec3 direction, float maxDistance = INFINITY,
                                          std::uint32_t layerMask = kDefaultRaycastLayers,
                                          QueryTriggers triggers = QueryTriggers::Collide);
/// Every collider along the ray, nearest first.
std::vector<RaycastHit> raycastAll(Scene& scene, glm::vec3 origin, glm::vec3 direction,
                                   float maxDistance = INFINITY, std::uint32_t layerMask = kDefaultRaycastLayers,
                                   QueryTriggers triggers = QueryTriggers::Collide);
/// The nearest collider on the segment from `from` to `to`.
std::optional<RaycastHit> linecast(Scene& scene, glm::vec3 from, glm::vec3 to,
                                   std::uint32_t layerMask = kDefaultRaycastLayers,
                                   QueryTriggers triggers = QueryTriggers::Collide);
/// The first collider a sphere of `radius` touches moving from `origin` along `direction`.
/// Colliders it already overlaps at the start are not reported.
std::optional<RaycastHit> sphereCast(Scene& scene, glm::vec3 origin, float radius, glm::vec3 direction,
                                     float maxDistance = INFINITY, std::uint32_t layerMask = kDefaultRaycastLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide);
/// The same for a capsule whose cap centres are p1 and p2.
std::optional<RaycastHit> capsuleCast(Scene& scene, glm::vec3 p1, glm::vec3 p2, float radius, glm::vec3 direction,
                                      float maxDistance = INFINITY, std::uint32_t layerMask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);
/// The nearest hit of one capsule cast from several places side by side: capsuleCast from
/// p1 + offset, p2 + offset for each of `offsets`, with the same other arguments, and of their
/// hits the nearest (the earlier offset's of equal ones). One walk through the world's bounds
/// serves every cast, so a probe made of parallel strips costs little more than one strip.
std::optional<RaycastHit> capsuleCastNearest(Scene& scene, glm::vec3 p1, glm::vec3 p2, float radius,
                                             std::span<const glm::vec3> offsets, glm::vec3 direction,
                                             float maxDistance = INFINITY,
                                             std::uint32_t layerMask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
/// Colliders touching or inside the sphere, each once, in no particular order.
std::vector<Collider*> overlapSphere(Scene& scene, glm::vec3 centre, float radius,
                                     std::uint32_t layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide,
                                     QueryStaticMeshes staticMeshes = QueryStaticMeshes::Include);

}  // namespace engine

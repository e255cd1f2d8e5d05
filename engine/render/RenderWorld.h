#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderList.h"

namespace engine {

class Scene;
class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
class ScreenOverlay;
class RenderSettings;

/// The render components of one scene, kept by the scene (Scene::extension) so the renderer never
/// walks the hierarchy. Components join when they wake and leave when destroyed; whether one is
/// drawn is decided each frame by its isActiveAndEnabled().
struct RenderWorld {
  RenderList<Camera> cameras;
  RenderList<Light> lights;
  RenderList<MeshRenderer> meshRenderers;
  RenderList<ParticleSystem> particleSystems;
  RenderList<TrailRenderer> trails;
  RenderList<ScreenOverlay> overlays;
  RenderList<RenderSettings> settings;
  /// Base seed of the presentation random draws (particles), taken once from the scene's random
  /// state without drawing from it, so presentation never shifts the simulation's draws.
  std::uint64_t presentationSeed = 0;
  bool seeded = false;
  /// Screen size in pixels of the last picture (a 16:9 guess before any), for visibility tests.
  glm::vec2 screenSize{1280.0f, 720.0f};

  /// The view volumes (six inward planes each) of the enabled cameras, worked out once per frame.
  const std::vector<std::array<glm::vec4, 6>>& frustums(Scene& scene);
  /// Whether a world-space box lies at least partly inside one of the cameras' views this frame.
  bool inAnyView(Scene& scene, const glm::vec3& min, const glm::vec3& max);

private:
  std::vector<std::array<glm::vec4, 6>> m_frustums;
  std::uint64_t m_frustumFrame = ~std::uint64_t(0);
};

/// The six inward planes (a, b, c, d with a·x + b·y + c·z + d ≥ 0 inside) of the volume that
/// `viewProjection` maps into clip space.
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& viewProjection);
/// Whether the box from `min` to `max` lies at least partly inside the planes.
bool boxInFrustum(const std::array<glm::vec4, 6>& planes, const glm::vec3& min, const glm::vec3& max);

/// The render components of `scene`.
RenderWorld& renderWorld(Scene& scene);
/// A seed for one presentation component of `scene` (distinct per serial, same for the same run).
std::uint64_t presentationSeed(Scene& scene, std::uint32_t serial);

}  // namespace engine

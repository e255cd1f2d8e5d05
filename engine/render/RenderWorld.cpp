#include "engine/render/RenderWorld.h"

#include <glm/mat4x4.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace engine {

RenderWorld& renderWorld(Scene& scene) { return scene.extension<RenderWorld>(); }

std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& m) {
  // Read off the rows of the matrix (Gribb and Hartmann).
  const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool boxInFrustum(const std::array<glm::vec4, 6>& planes, const glm::vec3& min, const glm::vec3& max) {
  for (const glm::vec4& p : planes) {
    // The box corner farthest along the plane's normal decides whether any of it is inside.
    const glm::vec3 corner(p.x >= 0 ? max.x : min.x, p.y >= 0 ? max.y : min.y, p.z >= 0 ? max.z : min.z);
    if (p.x * corner.x + p.y * corner.y + p.z * corner.z + p.w < 0.0f) return false;
  }
  return true;
}

const std::vector<std::array<glm::vec4, 6>>& RenderWorld::frustums(Scene& scene) {
  if (m_frustumFrame == scene.clock().frameCount()) return m_frustums;
  m_frustumFrame = scene.clock().frameCount();
  m_frustums.clear();
  for (Camera* camera : Camera::allEnabled(scene))
    m_frustums.push_back(frustumPlanes(camera->projectionMatrix(camera->aspect(screenSize)) * camera->viewMatrix()));
  return m_frustums;
}

bool RenderWorld::inAnyView(Scene& scene, const glm::vec3& min, const glm::vec3& max) {
  for (const auto& planes : frustums(scene))
    if (boxInFrustum(planes, min, max)) return true;
  return false;
}

std::uint64_t presentationSeed(Scene& scene, std::uint32_t serial) {
  RenderWorld& world = renderWorld(scene);
  if (!world.seeded) {
    // The scene's generator state is read, never advanced: a function of the scene's seed (and of
    // the draws made before the first effect woke, which a reproducible run repeats too).
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint32_t word : scene.random().state()) h = (h ^ word) * 0x100000001b3ull;
    world.presentationSeed = h;
    world.seeded = true;
  }
  // splitmix64 of the base and the serial, so neighbouring serials get unrelated streams.
  std::uint64_t z = world.presentationSeed + 0x9e3779b97f4a7c15ull * (std::uint64_t(serial) + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace engine

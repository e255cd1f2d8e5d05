/*
 * Turns a mesh into an unindexed triangle buffer on the GPU and hands back the same copy until the
 * mesh dies. A lookup goes by the mesh's address and is confirmed through a weak pointer, so the
 * cache keeps no mesh alive. The OpenGL context must be current for lookups, collection and
 * destruction alike, since each may create or delete GL objects.
 */
#include "engine/render/GpuMeshCache.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/GlResources.h"
#include "engine/render/Primitives.h"

namespace engine {

namespace {

// Interleaved layout of the buffer; the stride and offsets at the end of get() are taken from it,
// so a new field needs its own attribute there.
struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec4 color;
  glm::vec2 uv;
};

// Texture coordinate along a signed axis: 0 at the bounds' side the axis starts from, 1 at the other.
float along(const glm::vec3& p, const glm::vec3& axis, const glm::vec3& min, const glm::vec3& max) {
  // A negative axis swaps the sides. With axis (-1, 0, 0) and x bounds -2..4, lo is -4 and hi is
  // 2, so x = 4 gives 0 and x = -2 gives 1. Bounds flat along the axis give 0 instead of a
  // division by zero.
  const float lo = glm::dot(axis, glm::mix(max, min, glm::step(0.0f, axis)));
  const float hi = glm::dot(axis, glm::mix(min, max, glm::step(0.0f, axis)));
  return hi - lo > 1e-6f ? (glm::dot(axis, p) - lo) / (hi - lo) : 0.0f;
}

// The face's main axis, and its right and up as seen from outside (right = cross(n, up) in the
// engine's left-handed frame), so images are not mirrored.
void faceAxes(const glm::vec3& n, glm::vec3& right, glm::vec3& up) {
  const glm::vec3 a = glm::abs(n);
  glm::vec3 axis(0.0f);
  // Ties go to y first, then x, so a 45-degree slope is mapped from above or below.
  if (a.y >= a.x && a.y >= a.z) {
    axis.y = n.y >= 0 ? 1.0f : -1.0f;
    up = {0.0f, 0.0f, 1.0f};
  } else {
    if (a.x >= a.z) axis.x = n.x >= 0 ? 1.0f : -1.0f;
    else axis.z = n.z >= 0 ? 1.0f : -1.0f;
    up = {0.0f, 1.0f, 0.0f};
  }
  right = glm::cross(axis, up);
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
  for (auto& [key, entry] : m_entries) release(entry.gpu);
}

void GpuMeshCache::release(GpuMesh& gpu) {
  if (gpu.buffer) glDeleteBuffers(1, &gpu.buffer);
  if (gpu.vertexArray) glDeleteVertexArrays(1, &gpu.vertexArray);
  gpu = {};
}

// The mesh must not be null. The reference stays good while other meshes are added, but not once
// collect() drops the entry.
const GpuMesh& GpuMeshCache::get(const std::shared_ptr<const Mesh>& mesh) {
  Entry& entry = m_entries[mesh.get()];
  // Only identity is compared: a mesh edited in place keeps its old copy.
  if (entry.gpu.vertexArray && entry.mesh.lock() == mesh) return entry.gpu;
  release(entry.gpu);  // a new mesh at the address of one that is gone
  entry.mesh = mesh;

  glm::vec3 min, max;
  meshBounds(*mesh, min, max);
  const bool ownNormals = mesh->normals.size() == mesh->positions.size();
  std::vector<Vertex> vertices;
  vertices.reserve(mesh->indices.size());
  // Leftover indices that make no whole triangle are ignored: 7 indices give two triangles.
  for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
    const std::uint32_t idx[3] = {mesh->indices[t], mesh->indices[t + 1], mesh->indices[t + 2]};
    if (idx[0] >= mesh->positions.size() || idx[1] >= mesh->positions.size() || idx[2] >= mesh->positions.size())
      continue;  // a broken index must not read past the positions
    const glm::vec3 &a = mesh->positions[idx[0]], &b = mesh->positions[idx[1]], &c = mesh->positions[idx[2]];
    const glm::vec3 cross = glm::cross(c - a, b - a);
    const float length = glm::length(cross);
    // A triangle without area has no normal to scale, so it gets straight up rather than NaN.
    const glm::vec3 face = length > 0.0f ? cross / length : glm::vec3(0.0f, 1.0f, 0.0f);
    glm::vec3 right, up;
    faceAxes(face, right, up);
    for (std::uint32_t i : idx) {
      const glm::vec3& p = mesh->positions[i];
      Vertex v;
      v.position = p;
      v.normal = ownNormals ? mesh->normals[i] : face;
      v.color = i < mesh->colors.size() ? mesh->colors[i] : glm::vec4(1.0f);
      // The axes come from the face even when the mesh has its own normals, so a triangle's
      // corners share one projection.
      v.uv = {along(p, right, min, max), along(p, up, min, max)};
      vertices.push_back(v);
    }
  }

  GpuMesh& gpu = entry.gpu;
  gpu.vertexCount = static_cast<GLsizei>(vertices.size());
  glGenVertexArrays(1, &gpu.vertexArray);
  glBindVertexArray(gpu.vertexArray);
  glGenBuffers(1, &gpu.buffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
  floatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  floatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  floatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
  floatAttribute(3, 2, sizeof(Vertex), offsetof(Vertex, uv));
  glBindVertexArray(0);
  return gpu;
}

void GpuMeshCache::collect() {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (it->second.mesh.expired()) {
      // An entry holds bare GL names that nothing frees on erase, so they are released first.
      release(it->second.gpu);
      it = m_entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine

#pragma once

#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/Mesh.h"

namespace engine {

/// A mesh's vertex array on the GPU, drawn as plain triangles.
struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  GLsizei vertexCount = 0;
};

/// GPU copies of meshes, made on first use. Each triangle gets its own three vertices with the
/// face normal (the flat-shaded look) unless the mesh brings its own normals; texture
/// coordinates are projected along each face's main axis across the mesh's bounds.
class GpuMeshCache {
public:
  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  const GpuMesh& get(const std::shared_ptr<const Mesh>& mesh);
  /// Frees the copies of meshes nothing holds any more.
  void collect();

private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    GpuMesh gpu;
  };
  static void release(GpuMesh& gpu);
  std::unordered_map<const Mesh*, Entry> m_entries;
};

}  // namespace engine

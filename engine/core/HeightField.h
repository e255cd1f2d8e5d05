#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

/// A terrain's heights on a regular grid in its object's local space: sample (i, k) lies at
/// x = i · size.x / (columns − 1), z = k · size.z / (rows − 1), with height heights[k · columns + i]
/// in metres. Shared by the terrain renderer and the terrain collider.
struct HeightField {
  int columns = 0;
  int rows = 0;
  glm::vec3 size{0.0f};  ///< extent in x and z; y is the largest height the terrain may reach
  std::vector<float> heights;

  /// Height at local (x, z), interpolated over the grid cell's two triangles; clamped at the edges.
  float heightAt(float x, float z) const;
  /// Upward unit normal at local (x, z).
  glm::vec3 normalAt(float x, float z) const;
};

}  // namespace engine

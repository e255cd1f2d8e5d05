#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// Triangle geometry in an object's local space (metres), shared by renderers, mesh colliders and
/// the navigation mesh. Normals and colours are per position and may be left empty (computed flat
/// normals, white).
struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colors;
  std::vector<std::uint32_t> indices;  ///< three per triangle, counter-clockwise seen from outside

  std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine

#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/HeightField.h"
#include "engine/core/Mesh.h"

namespace engine {

/// The shapes a MeshFilter can build from its settings.
enum class PrimitiveShape {
  Custom,    ///< no shape: the mesh is set in code
  Box,
  Sphere,
  Cylinder,
  Capsule,
  Cone,
  Plane,
  Tree,      ///< a low-poly conifer: trunk and stacked cones
  Rock,      ///< a lumpy low-poly boulder
};

/// The name of a shape as scene files write it ("Box"), and back (false for an unknown name).
const char* primitiveShapeName(PrimitiveShape shape);
bool primitiveShapeFromName(const char* name, PrimitiveShape& out);

// Every builder returns triangles wound counter-clockwise seen from outside (in the engine's
// left-handed frame the outward normal of (a, b, c) is cross(c − a, b − a)), with per-vertex
// colours and no normals (drawn flat-shaded). Closed shapes are centred on the origin and fill the
// box `size` (metres); the plane lies in XZ facing +Y; trees and rocks stand on the origin.
// `segments` is the number of sides around (at least 3); spheres and capsules use half as many
// rings.

Mesh boxMesh(const glm::vec3& size, const glm::vec4& color);
Mesh sphereMesh(const glm::vec3& size, int segments, const glm::vec4& color);
Mesh cylinderMesh(const glm::vec3& size, int segments, const glm::vec4& color);
/// A cylinder with hemispherical ends; the ends' radius is half the smaller of size.x and size.z.
Mesh capsuleMesh(const glm::vec3& size, int segments, const glm::vec4& color);
/// Base at −size.y / 2, tip at +size.y / 2.
Mesh coneMesh(const glm::vec3& size, int segments, const glm::vec4& color);
/// size.x by size.z, split into `segments` by `segments` cells.
Mesh planeMesh(const glm::vec2& size, int segments, const glm::vec4& color);
/// A tree of height size.y and crown width size.x; `color` tints the crown, the trunk is brown.
/// `seed` varies the layers (a pure function of the seed, no scene draws).
Mesh treeMesh(const glm::vec3& size, int segments, const glm::vec4& color, int seed);
/// A rock filling about `size`, its corners pushed in and out by `seed`.
Mesh rockMesh(const glm::vec3& size, int segments, const glm::vec4& color, int seed);
/// The built shape (an empty mesh for Custom).
Mesh primitiveMesh(PrimitiveShape shape, const glm::vec3& size, int segments, const glm::vec4& color, int seed);

/// Colours of a height-field mesh by height, as a fraction of size.y: low, middle and high ground.
struct TerrainColors {
  glm::vec4 low{0.36f, 0.55f, 0.25f, 1.0f};
  glm::vec4 middle{0.46f, 0.60f, 0.30f, 1.0f};
  glm::vec4 high{0.62f, 0.58f, 0.50f, 1.0f};
};
/// The surface of a height field in its local space, each cell split along its (0,0)-(1,1)
/// diagonal as HeightField::heightAt interpolates it.
Mesh heightFieldMesh(const HeightField& field, const TerrainColors& colors = {});

/// Appends `part`, moved by `transform`, to `into` (for building props from several shapes).
void appendMesh(Mesh& into, const Mesh& part, const glm::mat4& transform);

/// Smallest box holding every position (min and max corners); both zero for an empty mesh.
void meshBounds(const Mesh& mesh, glm::vec3& min, glm::vec3& max);

}  // namespace engine

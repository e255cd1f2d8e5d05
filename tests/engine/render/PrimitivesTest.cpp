/*
 * Builds meshes from shape descriptions and a height field and checks their geometry by
 * calculation, without drawing. The enclosed volume serves two purposes: its sign shows which way
 * the faces point, and its size shows that the shape is closed and fills its dimensions. Bounds
 * cover placement, and the height field mesh is compared with the heights its collider reports.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/Primitives.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Mesh;
using engine::PrimitiveShape;

// The volume a closed mesh encloses, from its triangles and their outward normals
// (cross(c − a, b − a) in the left-handed frame); negative when the faces point inwards.
float enclosedVolume(const Mesh& mesh) {
  // Adds the signed volumes of the tetrahedra between the origin and each triangle. On a closed
  // mesh the parts outside the shape cancel, so the origin may lie anywhere. The sum is kept in
  // double to hold rounding down over many small terms.
  double volume = 0.0;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const glm::vec3 &a = mesh.positions[mesh.indices[t]], &b = mesh.positions[mesh.indices[t + 1]],
                    &c = mesh.positions[mesh.indices[t + 2]];
    volume += glm::dot(a, glm::cross(c - a, b - a)) / 6.0;
  }
  return float(volume);
}

// The tolerance is a fraction of the volume: the sphere's 0.12 of 4.19 allows a difference of
// about 0.5.
struct ShapeCase {
  PrimitiveShape shape;
  glm::vec3 size;
  float volume;     // of the ideal shape
  float tolerance;  // fraction lost to the facets
};

const float kPi = glm::pi<float>();
// Sizes are full extents, so 2 across means radius 1. The cone is π · 1² · 3 / 3 = π. The capsule,
// 1 wide and 3 tall, is a barrel of radius 0.5 and height 2 plus two half spheres.
const ShapeCase kShapes[] = {
    {PrimitiveShape::Box, {1, 2, 3}, 6.0f, 1e-4f},
    {PrimitiveShape::Sphere, {2, 2, 2}, 4.0f / 3.0f * kPi, 0.12f},
    {PrimitiveShape::Cylinder, {2, 3, 2}, kPi * 3.0f, 0.06f},
    {PrimitiveShape::Cone, {2, 3, 2}, kPi * 1.0f, 0.06f},
    {PrimitiveShape::Capsule, {1, 3, 1}, kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f, 0.1f},
};

TEST(Primitives, ClosedShapesFaceOutwardsAndFillTheirSize) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(engine::primitiveShapeName(c.shape));
    const Mesh mesh = engine::primitiveMesh(c.shape, c.size, 16, {1, 1, 1, 1}, 0);
    ASSERT_FALSE(mesh.indices.empty());
    EXPECT_EQ(mesh.colors.size(), mesh.positions.size());
    EXPECT_NEAR(enclosedVolume(mesh), c.volume, c.volume * c.tolerance);
    glm::vec3 min, max;
    engine::meshBounds(mesh, min, max);
    // Facets cost volume but not height, so this bound is tight for round shapes as well.
    EXPECT_NEAR(max.y - min.y, c.size.y, 1e-4f);
    EXPECT_NEAR(max.x + min.x, 0.0f, 1e-4f) << "centred";
  }
}

TEST(Primitives, PropsStandOnTheOriginAndFaceOutwards) {
  for (PrimitiveShape shape : {PrimitiveShape::Tree, PrimitiveShape::Rock}) {
    SCOPED_TRACE(engine::primitiveShapeName(shape));
    const Mesh a = engine::primitiveMesh(shape, {2, 4, 2}, 8, {0.3f, 0.6f, 0.3f, 1}, 1);
    glm::vec3 min, max;
    engine::meshBounds(a, min, max);
    EXPECT_NEAR(min.y, 0.0f, 1e-4f);
    EXPECT_GT(enclosedVolume(a), 0.0f);
    // The same arguments, last one included, must repeat the positions exactly; changing just that
    // last number must change them.
    const Mesh again = engine::primitiveMesh(shape, {2, 4, 2}, 8, {0.3f, 0.6f, 0.3f, 1}, 1);
    const Mesh other = engine::primitiveMesh(shape, {2, 4, 2}, 8, {0.3f, 0.6f, 0.3f, 1}, 2);
    EXPECT_EQ(a.positions, again.positions) << "the seed alone decides the shape";
    EXPECT_NE(a.positions, other.positions);
  }
}

TEST(Primitives, HeightFieldMeshFollowsTheColliderSurface) {
  engine::HeightField field;
  field.columns = 4;
  field.rows = 3;
  field.size = {6, 5, 4};
  // Uneven heights bend the cells. On a flat cell both diagonals give the same surface, and the
  // centroid check below could not tell them apart.
  field.heights = {0, 1, 4, 2, 3, 0, 5, 1, 2, 2, 0, 4};
  const Mesh mesh = engine::heightFieldMesh(field);
  // 4 × 3 points make 3 × 2 cells, each of two triangles with three indices: 36 in all.
  ASSERT_EQ(mesh.indices.size(), std::size_t(3 * 2) * 3 * 2);
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const glm::vec3 &a = mesh.positions[mesh.indices[t]], &b = mesh.positions[mesh.indices[t + 1]],
                    &c = mesh.positions[mesh.indices[t + 2]];
    EXPECT_GT(glm::cross(c - a, b - a).y, 0.0f) << "faces up";
    // Inside each triangle the mesh and the collider's interpolation give the same height, so
    // both split the cells along the same diagonal.
    const glm::vec3 centroid = (a + b + c) / 3.0f;
    EXPECT_NEAR(field.heightAt(centroid.x, centroid.z), centroid.y, 1e-4f);
  }
}

}  // namespace

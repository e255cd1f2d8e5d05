#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/core/MeshFilter.h"
#include "engine/physics/Physics.h"
#include "tests/world/WorldFixture.h"

namespace {

// The height of the mesh's triangle under local (x, z), found by barycentric interpolation, so a
// mesh split along the other diagonal or shifted by a cell reads differently from heightAt.
std::optional<float> meshHeightAt(const engine::Mesh& mesh, float x, float z) {
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                    c = mesh.positions[mesh.indices[t + 2]];
    const float det = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
    if (std::abs(det) < 1e-9f) continue;
    const float wa = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / det;
    const float wb = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / det;
    const float wc = 1.0f - wa - wb;
    if (wa >= -1e-5f && wb >= -1e-5f && wc >= -1e-5f) return wa * a.y + wb * b.y + wc * c.y;
  }
  return std::nullopt;
}

struct GroundPoint {
  const char* name;
  float x, z;
};

// World points: on the flat floor, in the lake bed, on its bank, on hills and mountains, in both
// halves of one grid cell (4 m cells from −320) and close to the field's edge.
const GroundPoint kGroundPoints[] = {
    {"basin floor", 12.3f, -7.9f},     {"lake middle", -40.0f, 0.0f},     {"lake bank", -27.7f, 6.1f},
    {"hillside", 131.1f, 47.3f},       {"far hills", -173.9f, 151.2f},    {"mountains", 262.5f, -241.7f},
    {"cell, lower half", 141.0f, 140.2f}, {"cell, upper half", 140.2f, 141.0f}, {"near the edge", -318.6f, 316.9f},
};

TEST_F(WorldTest, GroundColliderAndMeshAgreeWithTheHeightField) {
  load(scene);
  world::Landscape& land = landscape(scene);
  const auto drawnMesh = land.gameObject().getComponent<engine::MeshFilter>()->current();
  ASSERT_TRUE(drawnMesh);
  const engine::Mesh& mesh = *drawnMesh;
  const glm::vec3 offset = land.fieldOffset();
  for (const GroundPoint& p : kGroundPoints) {
    SCOPED_TRACE(p.name);
    const float expected = land.field().heightAt(p.x - offset.x, p.z - offset.z);
    EXPECT_FLOAT_EQ(land.groundHeight(p.x, p.z), expected);
    // Over the lake the water is hit first; the ground is the hit after it.
    const auto hits = engine::raycastAll(scene, {p.x, 500.0f, p.z}, {0.0f, -1.0f, 0.0f});
    const auto hit = std::find_if(hits.begin(), hits.end(), [](const auto& h) { return h.object->name() == "Terrain"; });
    ASSERT_NE(hit, hits.end());
    EXPECT_EQ(hit->object->tag(), "terraines");
    EXPECT_NEAR(hit->point.y, expected, 0.01f);
    const auto drawn = meshHeightAt(mesh, p.x, p.z);
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(*drawn, expected, 1e-3f);
  }
}

TEST_F(WorldTest, BasinIsFlatTheLakeIsSunkAndTheRimRises) {
  load(scene);
  world::Landscape& land = landscape(scene);
  // The drone's test obstacles and start points stand on this floor (up to a grid cell from the
  // basin's rim or the lake's bank, where the slope begins between two samples).
  for (float x = -90.0f; x <= 90.0f; x += 7.5f)
    for (float z = -90.0f; z <= 90.0f; z += 7.5f)
      if (std::hypot(x, z) < land.basinRadius - 6.0f && std::hypot(x + 40.0f, z) > land.lakeRadius + 6.0f) {
        ASSERT_EQ(land.groundHeight(x, z), land.basinHeight) << x << ", " << z;
      }
  EXPECT_LT(land.groundHeight(-40.0f, 0.0f), -2.0f);
  EXPECT_GT(land.groundHeight(0.0f, 300.0f), 30.0f);
  EXPECT_GT(land.groundHeight(-300.0f, 0.0f), 30.0f);
}

}  // namespace

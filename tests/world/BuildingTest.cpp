/*
 * Checks generated house meshes for three styles by geometry alone, without a scene. Each
 * triangle's normal is derived from its winding; steep faces must point away from the house, some
 * face must point up, and the bounds must match the style's height.
 */
#include <glm/geometric.hpp>

#include "engine/render/Primitives.h"
#include "world/Building.h"
#include "tests/world/WorldFixture.h"

namespace {

struct Style {
  const char* name;
  world::BuildingStyle style;
};

const Style kStyles[] = {
    {"gabled house", {{10.0f, 6.0f, 8.0f}, 3.0f, 2}},
    {"flat-roofed tower", {{6.0f, 12.0f, 6.0f}, 0.0f, 4}},
    {"narrow barn", {{14.0f, 5.0f, 4.0f}, 4.0f, 1}},
};

// Back faces are culled, so a wall wound the wrong way would vanish from outside.
TEST(BuildingMesh, EveryWallAndRoofFaceLooksOutward) {
  for (const Style& s : kStyles) {
    SCOPED_TRACE(s.name);
    const engine::Mesh mesh = world::buildingMesh(s.style);
    const glm::vec3 half = 0.5f * s.style.size;
    const auto inside = [&](glm::vec3 p) {
      return std::abs(p.x) < half.x && std::abs(p.z) < half.z && p.y > 0.0f && p.y < s.style.size.y + s.style.roofHeight;
    };
    int upward = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                      c = mesh.positions[mesh.indices[t + 2]];
      const glm::vec3 normal = glm::normalize(glm::cross(c - a, b - a));
      const glm::vec3 middle = (a + b + c) / 3.0f;
      // Steps 5 cm from the triangle's middle along its normal. On the gabled house's wall at z =
      // 4, a face wound the wrong way lands at 3.95, inside the box, and a correct one at 4.05.
      if (std::abs(normal.y) < 0.3f) {  // walls, gables, sides of windows and door
        EXPECT_FALSE(inside(middle + 0.05f * normal)) << "triangle " << t / 3 << " faces into the house";
      }
      if (normal.y > 0.3f) ++upward;
    }
    EXPECT_GT(upward, 0) << "a roof seen from above";
    glm::vec3 min, max;
    engine::meshBounds(mesh, min, max);
    EXPECT_FLOAT_EQ(min.y, 0.0f);
    // Even a flat roof adds 0.3 m: the tower ends at 12 + 0.3 = 12.3 m, the gabled house at 6 + 3
    // = 9 m.
    EXPECT_NEAR(max.y, s.style.size.y + std::max(s.style.roofHeight, 0.3f), 1e-4f);
  }
}

}  // namespace

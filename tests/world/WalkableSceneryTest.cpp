#include <glm/geometric.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Physics.h"
#include "tests/world/WorldFixture.h"

namespace {

class WalkableSceneryTest : public WorldTest {};

// The ground under (x, z), found by a ray from high above.
glm::vec3 groundAt(engine::Scene& scene, float x, float z) {
  const auto hit = engine::raycast(scene, {x, 200, z}, {0, -1, 0});
  return hit ? hit->point : glm::vec3(x, -1000, z);
}

TEST_F(WalkableSceneryTest, TheLandscapeIsWalkedOnAtItsOwnHeightAndCrossedByPaths) {
  load(scene);
  scene.step(0.02f);
  engine::NavWorld& nav = engine::NavWorld::of(scene);
  nav.buildMesh();
  ASSERT_NE(nav.mesh(), nullptr);
  const engine::NavMesh& mesh = *nav.mesh();

  // Most of the middle of the map is open ground; trees, rocks, buildings and steep slopes are not.
  int onMesh = 0, points = 0;
  for (float x = -100; x <= 100; x += 25)
    for (float z = -100; z <= 100; z += 25) {
      const glm::vec3 ground = groundAt(scene, x, z);
      ++points;
      if (const auto hit = mesh.samplePosition(ground, 0.5f)) {
        ++onMesh;
        EXPECT_NEAR(hit->position.y, ground.y, 0.5f) << x << ", " << z;
      }
    }
  EXPECT_GT(onMesh, points * 3 / 4);

  const glm::vec3 from = groundAt(scene, -60, -50), to = groundAt(scene, 70, 60);
  const auto path = mesh.findPath(from, to);
  ASSERT_GE(path.size(), 2u);
  EXPECT_LT(glm::distance(path.back(), to), 1.0f);
  float length = 0.0f;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  EXPECT_LT(length, 1.5f * glm::distance(from, to));
}

}  // namespace

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/PrimitiveMeshFilter.h"
#include "foundation/StoreKeys.h"
#include "world/TerrainDetail.h"
#include "tests/world/WorldFixture.h"

namespace {

// Compares floats exactly and in order on purpose: equal seeds must give identical results, not
// merely close ones. Two empty lists count as the same.
bool samePlacements(const std::vector<world::PropPlacement>& a, const std::vector<world::PropPlacement>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].kind != b[i].kind || a[i].position != b[i].position || a[i].size != b[i].size || a[i].yaw != b[i].yaw ||
        a[i].seed != b[i].seed)
      return false;
  return true;
}

// The world positions of the scatter's meshes and colliders, in creation order.
std::vector<glm::vec3> sceneryPoses(engine::Scene& scene) {
  std::vector<glm::vec3> out;
  for (engine::GameObject* chunk : scene.find("Woods")->children()) out.push_back(chunk->transform().position());
  for (const char* name : {"Tree_Derevo", "Leaves", "Rock", "Bush"})
    for (engine::GameObject* o : scene.findAllNamed(name)) out.push_back(o->transform().position());
  return out;
}

TEST_F(WorldTest, SameSeedSameSceneryOtherSeedOtherScenery) {
  load(scene);
  engine::SceneSetup otherRun(&registry, log, {.seed = 99});  // the scenery must not depend on the run seed
  engine::Scene& again = otherRun.scene();
  load(again);
  EXPECT_EQ(landscape(scene).field().heights, landscape(again).field().heights);
  EXPECT_TRUE(samePlacements(woods(scene).placements(), woods(again).placements()));
  EXPECT_EQ(sceneryPoses(scene), sceneryPoses(again));

  // A copy, so raising its seed leaves the loaded landscape as it is. The same goes for the rules
  // below.
  world::TerrainShape otherShape = landscape(scene).shape();
  ++otherShape.seed;
  EXPECT_NE(world::buildHeightField(otherShape).heights, landscape(scene).field().heights);
  world::ScatterRules otherRules = woods(scene).rules();
  ++otherRules.seed;
  // Level ground at height 1 everywhere, so the two plans can differ only through their seeds.
  // Both must hold props, because two empty plans would compare as equal and fail the check.
  const auto flat = [](float, float, float& height, glm::vec3& normal) {
    height = 1.0f;
    normal = {0.0f, 1.0f, 0.0f};
  };
  EXPECT_FALSE(samePlacements(world::planScatter(otherRules, flat), world::planScatter(woods(scene).rules(), flat)));
}

TEST_F(WorldTest, ACopyOfBuiltSceneryIsNotBuiltTwice) {
  load(scene);
  engine::GameObject& original = woods(scene).gameObject();
  // Counted before copying. If the copy built its scenery again, it would gain chunks beyond the
  // ones copied with it, and the number of trees in the scene would rise.
  const std::size_t trees = scene.findAllNamed("Tree_Derevo").size();
  const engine::GameObject& copy = scene.instantiate(original);
  EXPECT_EQ(copy.children().size(), original.children().size());
  EXPECT_EQ(scene.findAllNamed("Tree_Derevo").size(), trees);
}

TEST_F(WorldTest, BuildingTheSceneryLeavesTheSceneRandomAlone) {
  // Comparing the generator's state with a fresh one of the same seed catches even a draw whose
  // value was thrown away.
  load(scene);
  // The simulation's draws (wind, damage rolls) must come out the same with or without scenery.
  EXPECT_EQ(scene.random().state(), engine::Random(7).state());
}

TEST_F(WorldTest, PropsStandOnDryGentleGroundOutsideTheClearings) {
  load(scene);
  world::Scatter& scatter = woods(scene);
  world::Landscape& land = landscape(scene);
  const auto& props = scatter.placements();
  std::map<world::PropKind, int> counts;
  for (const world::PropPlacement& p : props) {
    ++counts[p.kind];
    const glm::vec2 at(p.position.x, p.position.z);
    EXPECT_GE(glm::distance(at, scatter.center), scatter.clearRadius);
    EXPECT_LE(glm::distance(at, scatter.center), scatter.radius);
    // A keep-out circle packs its centre's world x and z into x and y, and its radius into z.
    for (const glm::vec3& circle : scatter.keepOut) EXPECT_GE(glm::distance(at, glm::vec2(circle.x, circle.y)), circle.z);
    EXPECT_FLOAT_EQ(p.position.y, land.groundHeight(at.x, at.y));
    EXPECT_GE(p.position.y, scatter.dryHeight);
  }
  // Bounded retries may drop a few props, never most of them.
  EXPECT_GT(counts[world::PropKind::Tree], scatter.treeCount * 3 / 4);
  // The halves are whole-number divisions and the comparison is strict: of 41 rocks at least 21
  // must be placed, of 40 also 21.
  EXPECT_GT(counts[world::PropKind::Rock], scatter.rockCount / 2);
  EXPECT_GT(counts[world::PropKind::Bush], scatter.bushCount / 2);
}

TEST_F(WorldTest, ScatterWithoutLandscapeLogsAndBuildsNothing) {
  // A scene with one object that carries only the scatter, so there is no ground for it to ask
  // about heights.
  load(scene, nlohmann::json::array({{{"name", "Stray"}, {"components", {{{"class", "Scatter"}}}}}}));
  const engine::GameObject* stray = scene.find("Stray");
  ASSERT_NE(stray, nullptr);
  EXPECT_TRUE(stray->getComponent<world::Scatter>()->placements().empty());
  EXPECT_TRUE(stray->children().empty());
  // Must stop the test when it fails, because back() on an empty list is undefined.
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().back().text.find("no Landscape"), std::string::npos);
}

// Triangles drawn by the woods' meshes, and the counts of what a drone can hit.
struct SceneryCounts {
  std::size_t drawn = 0, trunks = 0, leaves = 0, bushes = 0;
};

SceneryCounts counts(engine::Scene& scene) {
  SceneryCounts c;
  for (engine::GameObject* chunk : scene.find("Woods")->children())
    c.drawn += chunk->getComponent<engine::PrimitiveMeshFilter>()->current()->triangleCount();
  c.trunks = scene.find("Tree_Derevo")->getComponent<engine::MeshCollider>()->mesh()->triangleCount();
  c.leaves = scene.findAllNamed("Leaves").size();
  c.bushes = scene.findAllNamed("Bush").size();
  return c;
}

TEST_F(WorldTest, SavedTerrainDetailThinsWhatIsDrawnButNothingADroneHits) {
  load(scene);
  const SceneryCounts full = counts(scene);
  EXPECT_EQ(world::activeTerrainDetail(scene).detailObjectDensity, 1.0f);

  struct Case {
    float density, fullTrees;
    bool fewer;
  };
  // Half the bushes alone, no full trees alone (-3 is brought into range), both, and out of
  // range values that mean everything in full.
  for (const Case& c : {Case{0.5f, 1e9f, true}, Case{1.0f, -3.0f, true}, Case{0.0f, 0.0f, true}, Case{7.0f, 1e9f, false}}) {
    engine::SceneSetup run(&registry, log, {.seed = 7});
    run.store().setFloat(foundation::kTerrainDetailObjectDensity, c.density);
    run.store().setFloat(foundation::kTerrainTreeMaximumFullLodCount, c.fullTrees);
    load(run.scene());
    const SceneryCounts thinned = counts(run.scene());
    SCOPED_TRACE(c.density);
    EXPECT_EQ(thinned.drawn < full.drawn, c.fewer);
    EXPECT_EQ(thinned.trunks, full.trunks);
    EXPECT_EQ(thinned.leaves, full.leaves);
    EXPECT_EQ(thinned.bushes, full.bushes);
    const world::TerrainDetail active = world::activeTerrainDetail(run.scene());
    EXPECT_EQ(active.detailObjectDensity, std::clamp(c.density, 0.0f, 1.0f));
    EXPECT_EQ(active.treeMaximumFullLODCount, std::clamp(c.fullTrees, 0.0f, float(world::TerrainDetail::kAllTrees)));
  }
}

}  // namespace

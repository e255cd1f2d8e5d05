#include <algorithm>
#include <fstream>
#include <functional>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vector_relational.hpp>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/engine/nav/NavFixture.h"

namespace {

using engine::NavWorld;

std::size_t cacheFiles(const std::filesystem::path& folder) {
  if (!std::filesystem::exists(folder)) return 0;
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST_F(NavTest, QueriesSamplePositionsFindPathsRoundTheWallAndCastRays) {
  auto scene = makeScene();
  const engine::NavMesh* mesh = (NavWorld::of(*scene).buildMesh(), NavWorld::of(*scene).mesh());
  ASSERT_NE(mesh, nullptr);

  const auto sample = mesh->samplePosition({5, 3, 5}, 4.0f);
  ASSERT_TRUE(sample.has_value());
  EXPECT_NEAR(sample->position.x, 5.0f, 0.01f);
  EXPECT_NEAR(sample->position.y, 0.0f, 0.25f);  // within a cell height of the floor
  EXPECT_FALSE(mesh->samplePosition({5, 3, 5}, 1.0f).has_value());
  EXPECT_FALSE(mesh->samplePosition({0, 1, 0}, 0.3f).has_value());  // inside the wall

  const auto path = mesh->findPath({0, 0, -8}, {0, 0, 8});
  ASSERT_GE(path.size(), 3u);
  EXPECT_LT(glm::distance(path.front(), glm::vec3(0, 0, -8)), 0.3f);
  EXPECT_LT(glm::distance(path.back(), glm::vec3(0, 0, 8)), 0.3f);
  // Round an end of the wall, kept the agent's radius clear of it.
  const bool roundAnEnd = std::any_of(path.begin(), path.end(), [](glm::vec3 p) { return std::abs(p.x) > 10.3f; });
  EXPECT_TRUE(roundAnEnd);
  EXPECT_TRUE(mesh->findPath({0, 0, -8}, {0, 0, 80}).empty());  // off the mesh

  const auto blocked = mesh->raycast({-5, 0, -5}, {-5, 0, 5});
  ASSERT_TRUE(blocked.has_value());
  EXPECT_TRUE(blocked->hitEdge);
  EXPECT_NEAR(blocked->position.z, -0.9f, 0.35f);  // the wall's face less the agent's radius
  EXPECT_NEAR(blocked->normal.z, -1.0f, 0.01f);
  const auto clear = mesh->raycast({-5, 0, -5}, {5, 0, -5});
  ASSERT_TRUE(clear.has_value());
  EXPECT_FALSE(clear->hitEdge);
  EXPECT_NEAR(clear->distance, 10.0f, 0.05f);
}

TEST_F(NavTest, TerrainsAndMeshesAreWalkedWhereTheirCollidersLie) {
  engine::Scene scene(log, 1);
  NavWorld::of(scene).cacheFolder = cacheFolder;
  // A 20 m terrain rising 0.2 m per metre along x, its first sample at (-10, 0, -10) (the
  // collider's centre), on an object raised by 1 m.
  auto field = std::make_shared<engine::HeightField>();
  field->columns = field->rows = 3;
  field->size = {20, 4, 20};
  field->heights = {0, 2, 4, 0, 2, 4, 0, 2, 4};
  engine::GameObject& ground = scene.createObject("Ground");
  ground.transform().setPosition({0, 1, 0});
  auto& terrain = ground.addComponent<engine::TerrainCollider>();
  terrain.setField(field);
  terrain.setCenter({-10, 0, -10});
  // A 6 m square roof wound as our meshes are (counter-clockwise seen from above), centred by
  // its collider's centre at (30, 5, 0).
  auto quad = std::make_shared<engine::Mesh>();
  quad->positions = {{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}};
  quad->indices = {0, 1, 2, 0, 2, 3};
  engine::GameObject& roof = scene.createObject("Roof");
  auto& roofCollider = roof.addComponent<engine::MeshCollider>();
  roofCollider.setMesh(quad);
  roofCollider.setCenter({30, 5, 0});
  NavWorld::of(scene).buildMesh();
  const engine::NavMesh* mesh = NavWorld::of(scene).mesh();
  ASSERT_NE(mesh, nullptr);

  const auto onSlope = mesh->samplePosition({5, 5, 0}, 3.0f);
  ASSERT_TRUE(onSlope.has_value());
  EXPECT_NEAR(onSlope->position.y, 1.0f + 0.2f * 15.0f, 0.3f);
  EXPECT_FALSE(mesh->samplePosition({14, 4, 0}, 2.0f).has_value());  // past the terrain's edge
  const auto onRoof = mesh->samplePosition({30, 6, 0}, 2.0f);
  ASSERT_TRUE(onRoof.has_value());
  EXPECT_NEAR(onRoof->position.y, 5.0f, 0.3f);
}

TEST_F(NavTest, TheCacheServesTheSecondLoadAndMissesWhenTheSceneChanges) {
  const engine::NavMeshBuildReport first = NavWorld::of(*makeScene()).buildMesh();
  EXPECT_FALSE(first.fromCache);
  EXPECT_GT(first.polygons, 0);
  EXPECT_EQ(cacheFiles(cacheFolder), 1u);

  const engine::NavMeshBuildReport second = NavWorld::of(*makeScene()).buildMesh();
  EXPECT_TRUE(second.fromCache);
  EXPECT_EQ(second.polygons, first.polygons);
  EXPECT_EQ(second.triangles, first.triangles);

  // The wall moved: another key, a new build beside the old file.
  auto moved = makeScene(5.0f);
  EXPECT_FALSE(NavWorld::of(*moved).buildMesh().fromCache);
  EXPECT_EQ(cacheFiles(cacheFolder), 2u);
  // The moved wall is what the new mesh knows: a walk at x = 12 now meets it.
  EXPECT_TRUE(NavWorld::of(*moved).mesh()->raycast({12, 0, -5}, {12, 0, 5})->hitEdge);

  // A body's collider moves, so it is no part of the mesh (and of its key), nor are those of the
  // objects under it.
  auto withCrate = makeScene();
  engine::GameObject& crate = box(*withCrate, "Crate", {5, 0.5f, 5}, {1, 1, 1});
  crate.addComponent<engine::Rigidbody>();
  withCrate->createObject("Lid", &crate).addComponent<engine::BoxCollider>().setSize({1, 0.2f, 1});
  EXPECT_TRUE(NavWorld::of(*withCrate).buildMesh().fromCache);
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(NavTest, AVolumeBoundsTheMeshAndIsPartOfItsCacheKey) {
  EXPECT_FALSE(NavWorld::of(*makeScene()).buildMesh().fromCache);
  // A 16 m box round the middle: the floor beyond it is no part of the mesh.
  auto bounded = makeScene();
  NavWorld& world = NavWorld::of(*bounded);
  world.volume = engine::NavVolume{{0, 0, 0}, {16, 10, 16}};
  const engine::NavMeshBuildReport report = world.buildMesh();
  EXPECT_FALSE(report.fromCache);
  ASSERT_NE(world.mesh(), nullptr);
  EXPECT_TRUE(world.mesh()->samplePosition({5, 0, 5}, 1.0f).has_value());
  EXPECT_FALSE(world.mesh()->samplePosition({15, 0, 15}, 1.0f).has_value());
  EXPECT_LT(report.cells, NavWorld::of(*makeScene()).buildMesh().cells);
  // A volume that misses everything leaves nothing to walk on, with one warning.
  log.clear();
  world.volume = engine::NavVolume{{500, 0, 0}, {16, 10, 16}};
  world.buildMesh();
  EXPECT_EQ(world.mesh(), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
}

// A volume keeps exactly the triangles of the whole terrain that reach into it, in their order,
// whether it covers the middle, a corner, one strip or nothing; the terrain is turned and bumpy
// so that its cells are not boxes of the world's axes.
TEST_F(NavTest, AVolumeKeepsTheTerrainTrianglesThatReachIntoIt) {
  engine::Scene scene(log, 1);
  auto field = std::make_shared<engine::HeightField>();
  field->columns = 9;
  field->rows = 7;
  field->size = {32, 6, 24};
  for (int k = 0; k < field->rows; ++k)
    for (int i = 0; i < field->columns; ++i) field->heights.push_back(float((i * 7 + k * 3) % 5));
  engine::GameObject& ground = scene.createObject("Ground");
  ground.transform().setPosition({2, -1, 3});
  ground.transform().setRotation(glm::quat(glm::vec3(0.1f, 0.6f, 0.0f)));
  auto& terrain = ground.addComponent<engine::TerrainCollider>();
  terrain.setField(field);
  terrain.setCenter({-16, 0, -12});
  const engine::NavGeometry whole = engine::collectStaticGeometry(scene);
  ASSERT_EQ(whole.triangleCount(), 2 * 8 * 6);
  const engine::NavVolume volumes[] = {
      {{0, 0, 0}, {10, 20, 10}}, {{14, 0, 12}, {6, 20, 6}}, {{0, 0, 0}, {80, 20, 0.5f}}, {{0, 40, 0}, {80, 2, 80}}};
  for (const engine::NavVolume& volume : volumes) {
    const glm::vec3 lo = volume.center - 0.5f * volume.size, hi = volume.center + 0.5f * volume.size;
    std::vector<float> expected;
    for (std::size_t t = 0; t < whole.triangles.size(); t += 3) {
      glm::vec3 corners[3];
      for (int c = 0; c < 3; ++c) corners[c] = glm::make_vec3(&whole.vertices[3 * std::size_t(whole.triangles[t + c])]);
      const glm::vec3 tmin = glm::min(corners[0], glm::min(corners[1], corners[2]));
      const glm::vec3 tmax = glm::max(corners[0], glm::max(corners[1], corners[2]));
      if (glm::all(glm::lessThanEqual(lo, tmax)) && glm::all(glm::lessThanEqual(tmin, hi)))
        for (const glm::vec3& p : corners) expected.insert(expected.end(), {p.x, p.y, p.z});
    }
    EXPECT_EQ(engine::collectStaticGeometry(scene, volume).vertices, expected) << volume.center.x << " " << volume.size.x;
  }
}

// The cache key is made from the colliders, not from their triangles: a scene made again has the
// same key, and every change that changes the collected triangles changes the key.
TEST_F(NavTest, TheCacheKeyChangesWheneverTheCollectedGeometryDoes) {
  struct Ground {
    std::unique_ptr<engine::Scene> scene;
    engine::GameObject* wall = nullptr;
    engine::TerrainCollider* terrain = nullptr;
    engine::MeshCollider* roof = nullptr;
    std::shared_ptr<engine::HeightField> field;
    std::shared_ptr<engine::Mesh> quad;
  };
  const auto makeGround = [this] {
    Ground g;
    g.scene = makeScene();
    g.wall = g.scene->find("Wall");
    g.field = std::make_shared<engine::HeightField>();
    g.field->columns = g.field->rows = 3;
    g.field->size = {20, 4, 20};
    g.field->heights = {0, 2, 4, 0, 2, 4, 0, 2, 4};
    engine::GameObject& hill = g.scene->createObject("Hill");
    g.terrain = &hill.addComponent<engine::TerrainCollider>();
    g.terrain->setField(g.field);
    g.quad = std::make_shared<engine::Mesh>();
    g.quad->positions = {{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}};
    g.quad->indices = {0, 1, 2, 0, 2, 3};
    engine::GameObject& roof = g.scene->createObject("Roof");
    roof.transform().setPosition({30, 5, 0});
    g.roof = &roof.addComponent<engine::MeshCollider>();
    g.roof->setMesh(g.quad);
    return g;
  };
  const auto geometryOf = [](const engine::Scene& scene) {
    const engine::NavGeometry g = engine::collectStaticGeometry(scene);
    return std::make_pair(g.vertices, g.triangles);
  };
  Ground base = makeGround();
  const std::uint64_t baseKey = engine::staticGeometryKey(*base.scene);
  EXPECT_EQ(engine::staticGeometryKey(*makeGround().scene), baseKey);

  const std::pair<const char*, std::function<void(Ground&)>> changes[] = {
      {"wall moved", [](Ground& g) { g.wall->transform().setPosition({0, 1, 0.5f}); }},
      {"wall turned", [](Ground& g) { g.wall->transform().setRotation(glm::quat(glm::vec3(0, 0.3f, 0))); }},
      {"wall resized", [](Ground& g) { g.wall->getComponent<engine::BoxCollider>()->setSize({20, 3, 1}); }},
      {"wall's centre", [](Ground& g) { g.wall->getComponent<engine::BoxCollider>()->setCenter({0, 1, 0}); }},
      {"wall off", [](Ground& g) { g.wall->getComponent<engine::BoxCollider>()->setEnabled(false); }},
      {"wall a trigger", [](Ground& g) { g.wall->getComponent<engine::BoxCollider>()->setTrigger(true); }},
      {"wall inactive", [](Ground& g) { g.wall->setActive(false); }},
      {"wall on a body", [](Ground& g) { g.wall->addComponent<engine::Rigidbody>(); }},
      {"a height", [](Ground& g) { g.field->heights[4] = 2.5f; }},
      {"a mesh corner", [](Ground& g) { g.quad->positions[2].y = 0.5f; }},
      {"a mesh triangle", [](Ground& g) { g.quad->indices = {0, 1, 2}; }},
      {"a sphere added", [](Ground& g) { g.scene->createObject("Ball").addComponent<engine::SphereCollider>(); }},
  };
  for (const auto& [what, change] : changes) {
    Ground changed = makeGround();
    change(changed);
    ASSERT_NE(geometryOf(*changed.scene), geometryOf(*base.scene)) << what;
    EXPECT_NE(engine::staticGeometryKey(*changed.scene), baseKey) << what;
  }
  // The volume is part of the key.
  EXPECT_NE(engine::staticGeometryKey(*base.scene, engine::NavVolume{{0, 0, 0}, {16, 10, 16}}), baseKey);
}

TEST_F(NavTest, ADamagedCacheFileIsBuiltAgainWithOneWarning) {
  NavWorld::of(*makeScene()).buildMesh();
  ASSERT_EQ(cacheFiles(cacheFolder), 1u);
  const auto file = std::filesystem::directory_iterator(cacheFolder)->path();
  const auto size = std::filesystem::file_size(file);
  for (std::uintmax_t keep : {size / 2, size - 1}) {  // cut short; last byte changed
    std::filesystem::resize_file(file, keep);
    if (keep == size - 1) std::ofstream(file, std::ios::binary | std::ios::app).put('\x7f');
    log.clear();
    const auto report = NavWorld::of(*makeScene()).buildMesh();
    EXPECT_FALSE(report.fromCache);
    std::size_t warnings = 0;
    for (const auto& line : log.lines())
      if (line.level == engine::LogLevel::Warning) ++warnings;
    EXPECT_EQ(warnings, 1u);
    EXPECT_GT(report.polygons, 0);
    EXPECT_TRUE(NavWorld::of(*makeScene()).buildMesh().fromCache);  // and stored whole again
  }
}

TEST_F(NavTest, TheCacheKeepsTheMostRecentMeshes) {
  const engine::NavMeshCache cache(cacheFolder);
  engine::NavMeshData data;
  data.tiles.push_back({0, 0, {1, 2, 3}});
  const std::uint64_t stored = engine::NavMeshCache::kKeptMeshes + 2;
  for (std::uint64_t key = 1; key <= stored; ++key) ASSERT_TRUE(cache.store(key, data));
  EXPECT_EQ(cacheFiles(cacheFolder), engine::NavMeshCache::kKeptMeshes);
  ASSERT_TRUE(cache.load(stored).has_value());
  EXPECT_EQ(cache.load(stored)->tiles[0].bytes, (std::vector<unsigned char>{1, 2, 3}));
}

TEST(NavMeshCacheFolder, FollowsXdgCacheHomeOnlyWhenItIsAnAbsolutePath) {
  const char* saved = std::getenv("XDG_CACHE_HOME");
  const std::string keep = saved ? saved : "";
  setenv("XDG_CACHE_HOME", "/var/tmp/xdg", 1);
  EXPECT_EQ(engine::NavMeshCache::defaultFolder(), std::filesystem::path("/var/tmp/xdg/propstorm/navmesh"));
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  EXPECT_EQ(engine::NavMeshCache::defaultFolder().parent_path().parent_path().filename(), ".cache");
  if (saved) setenv("XDG_CACHE_HOME", keep.c_str(), 1);
  else unsetenv("XDG_CACHE_HOME");
}

}  // namespace

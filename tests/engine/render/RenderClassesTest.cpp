#include <filesystem>

#include "engine/render/RenderClasses.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneFiles.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

class RenderFilesTest : public RenderTest {
protected:
  RenderFilesTest() {
    engine::registerRenderClasses(registry);
    scene.setCatalog(&registry);
  }
  // Loads a scene document given inline; false on a load error.
  bool load(const std::string& text) {
    const std::unique_ptr<engine::Scene> staged = files.stage(nlohmann::json::parse(text), "inline.json");
    if (!staged) return false;
    scene.moveIn(*staged);
    return true;
  }

  engine::BehaviourRegistry registry;
  engine::SceneFiles files{registry, RENDER_FIXTURES, log};
};

TEST_F(RenderFilesTest, MeshFilterBuildsItsShapeFromTheSceneFile) {
  ASSERT_TRUE(load(R"({"objects": [{"name": "Pillar", "components": [
      {"class": "MeshFilter", "settings": {"shape": "Box", "size": [1, 2, 1]}}, {"class": "MeshRenderer"}]}]})"));
  engine::GameObject* pillar = scene.find("Pillar");
  ASSERT_NE(pillar, nullptr);
  // The mesh is made when first asked for, from the settings it woke with.
  auto& filter = *pillar->getComponent<engine::PrimitiveMeshFilter>();
  filter.size = {4, 4, 4};
  const auto mesh = pillar->getComponent<engine::MeshRenderer>()->mesh();
  ASSERT_NE(mesh, nullptr);
  glm::vec3 min, max;
  engine::meshBounds(*mesh, min, max);
  EXPECT_EQ(max - min, glm::vec3(1, 2, 1));
  // Copies share the built mesh.
  engine::GameObject& copy = scene.instantiate(*pillar);
  EXPECT_EQ(copy.getComponent<engine::MeshRenderer>()->mesh(), mesh);
  // Built again from the settings as they are now.
  filter.rebuild();
  engine::meshBounds(*pillar->getComponent<engine::MeshRenderer>()->mesh(), min, max);
  EXPECT_EQ(max - min, glm::vec3(4, 4, 4));
}

TEST_F(RenderFilesTest, AMeshLeftToFirstUseIsMadeOnceWhenDrawnAndSharedByCopies) {
  engine::GameObject& hill = scene.createObject("Hill");
  int made = 0;
  hill.addComponent<engine::PrimitiveMeshFilter>().makeOnFirstUse([&made] {
    ++made;
    return engine::primitiveMesh(engine::PrimitiveShape::Box, glm::vec3(1.0f), 1, glm::vec4(1.0f), 0);
  });
  hill.addComponent<engine::MeshRenderer>();
  engine::GameObject& copy = scene.instantiate(hill);
  EXPECT_EQ(made, 0);
  const auto mesh = copy.getComponent<engine::MeshRenderer>()->mesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_FALSE(mesh->indices.empty());
  EXPECT_EQ(hill.getComponent<engine::MeshRenderer>()->mesh(), mesh);
  EXPECT_EQ(made, 1);
  // A mesh set by code afterwards replaces it.
  auto& filter = *hill.getComponent<engine::MeshFilter>();
  filter.mesh = std::make_shared<const engine::Mesh>();
  EXPECT_EQ(hill.getComponent<engine::MeshRenderer>()->mesh(), filter.mesh);
}

TEST_F(RenderFilesTest, UnknownShapeNamesAreLoadErrors) {
  EXPECT_FALSE(load(R"({"objects": [{"name": "Odd", "components": [
      {"class": "MeshFilter", "settings": {"shape": "Teapot"}}]}]})"));
  const auto errors = log.errors();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("settings/shape"), std::string::npos) << errors.back();
  EXPECT_NE(errors.back().find("Box"), std::string::npos) << "names the shapes there are";
}

TEST_F(RenderFilesTest, ASceneFileDrawsAndItsPictureSavesAsPng) {
  GlTestContext* context = gl();
  // gl() has already recorded a failure, so leaving here does not pass the test.
  if (!context) return;
  // The file brings its own camera and light, so the fixture's objects go first. The loop runs
  // over a copy of the root list because it destroys the roots, and the fixture's camera, light
  // and settings pointers must not be used from here on.
  for (engine::GameObject* root : std::vector<engine::GameObject*>(scene.roots())) root->destroy();
  scene.flushDestroyed();
  ASSERT_TRUE(files.load(scene, "scenes/showcase.json"));
  frames(30);
  const engine::Image picture = context->draw(scene, {320, 180});
  EXPECT_GT(picture.brightnessVariance(0, 0, 320, 180), 0.002f) << "a picture, not a flat fill";
  // Rows count from the top, so y = 150 to 180 is the bottom strip of the 180 rows.
  const glm::vec4 ground = picture.mean(0, 150, 320, 30);
  EXPECT_GT(ground.g, ground.b) << "green ground at the bottom";
  const glm::vec4 sky = picture.mean(0, 0, 320, 20);
  EXPECT_GT(sky.b, sky.r) << "blue sky at the top";

  // The process id keeps test processes running side by side from using the same file.
  const auto file = std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(engine::writePng(picture, file, error)) << error;
  const engine::Image back = engine::readImage(file, error);
  // Removed before the size checks, since a failing ASSERT would leave the file behind.
  std::filesystem::remove(file);
  ASSERT_EQ(back.width, 320);
  ASSERT_EQ(back.height, 180);
  // PNG is lossless, so the bytes must match exactly.
  EXPECT_EQ(back.rgba, picture.rgba);
}

}  // namespace

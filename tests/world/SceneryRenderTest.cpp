#include <glm/geometric.hpp>

#include "engine/render/RenderSettings.h"
#include "tests/engine/render/GlTestContext.h"
#include "tests/world/WorldFixture.h"

namespace {

// Rows and columns of GlTestContext::kSize (160 × 120).
struct Region {
  int x, y, w, h;
};
constexpr Region kSky{0, 0, 160, 20};
constexpr Region kFar{40, 50, 80, 8};     // just below the horizon: hills and mountains 150–300 m off
constexpr Region kNear{40, 104, 80, 14};  // the basin floor 15–25 m in front
constexpr Region kWhole{0, 0, 160, 120};

glm::vec3 meanOf(const engine::Image& image, Region r) { return glm::vec3(image.mean(r.x, r.y, r.w, r.h)); }
float brightness(glm::vec3 c) { return (c.r + c.g + c.b) / 3.0f; }

// The scenery seen from the basin's edge towards the far hills, in the light and fog of a
// location, drawn under Xvfb.
class SceneryRender : public WorldTest {
protected:
  void SetUp() override {
    nlohmann::json objects = sceneryObjects();
    objects.push_back({{"name", "Camera"},
                       {"tag", "MainCamera"},
                       {"transform", {{"position", {0, 6, -60}}, {"rotation", {2, 0, 0}}}},
                       {"components", {{{"class", "Camera"}, {"settings", {{"farClipPlane", 1200}}}}}}});
    objects.push_back({{"name", "Sun"},
                       {"transform", {{"rotation", {45, 35, 0}}}},
                       {"components", {{{"class", "Light"}}}}});
    objects.push_back({{"name", "Look"},
                       {"components",
                        {{{"class", "RenderSettings"},
                          {"settings", {{"fog", true}, {"fogStartDistance", 60}, {"fogEndDistance", 450}}}}}}});
    load(scene, objects);
    scene.step(1.0f / 60.0f);
  }

  GlTestContext* gl() {
    GlTestContext& context = GlTestContext::get();
    if (!context.ok()) {
      ADD_FAILURE() << "no OpenGL context: " << context.error();
      return nullptr;
    }
    return &context;
  }
};

TEST_F(SceneryRender, SkyAboveGroundBelowAndFogSwallowsTheDistance) {
  GlTestContext* context = gl();
  if (!context) return;
  engine::RenderSettings& look = *engine::RenderSettings::current(scene);
  const engine::Image fogged = context->draw(scene);
  look.fog = false;
  const engine::Image clear = context->draw(scene);

  EXPECT_GT(brightness(meanOf(fogged, kWhole)), 0.2f) << "not black";
  const glm::vec3 sky = meanOf(fogged, kSky);
  EXPECT_GT(sky.b, sky.r + 0.1f) << "a blue sky above the horizon";
  EXPECT_GT(brightness(sky), 0.45f);
  const glm::vec3 ground = meanOf(fogged, kNear);
  EXPECT_GT(ground.g, ground.b) << "green ground below it";
  EXPECT_LT(brightness(ground), brightness(sky));

  // Fog pulls the far hills towards its colour and leaves the near ground as it is.
  const glm::vec3 fogColor(look.effectiveFogColor());
  EXPECT_LT(glm::distance(meanOf(fogged, kFar), fogColor), glm::distance(meanOf(clear, kFar), fogColor) - 0.1f);
  EXPECT_LT(glm::distance(meanOf(fogged, kNear), meanOf(clear, kNear)), 0.03f);
}

}  // namespace

/*
 * Checks how the main camera is chosen, in what order cameras draw, how pixels and world points
 * map to each other, and what renderers report about being seen. The fixture's own camera, tagged
 * MainCamera, is the starting point throughout. Choice, order and projection are asked of the
 * cameras directly, while visibility is worked out by a frame, so frames(1) must follow a camera
 * move before isVisible is read.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Camera;

TEST_F(RenderTest, MainCameraIsTheTaggedOneElseTheFirstEnabled) {
  auto& earlier = scene.createObject("Earlier").addComponent<Camera>();
  (void)earlier;
  EXPECT_EQ(Camera::main(scene), camera) << "tagged MainCamera wins over cameras made before or after";
  camera->setEnabled(false);
  Camera* first = Camera::main(scene);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "Earlier");
  // Only the object is switched off; its Camera component stays enabled, yet it must no longer
  // count.
  first->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(scene), nullptr);
}

TEST_F(RenderTest, CamerasDrawTextureCamerasFirstThenByDepth) {
  auto& overlay = scene.createObject("Overlay").addComponent<Camera>();
  overlay.depth = 5;
  auto& live = scene.createObject("Live").addComponent<Camera>();
  // The highest depth of the three would put this camera last, so coming first can only be due to
  // its target texture.
  live.depth = 9;
  live.targetTexture = "LiveCam";
  const std::vector<Camera*> order = Camera::allEnabled(scene);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], &live);
  EXPECT_EQ(order[1], camera);
  EXPECT_EQ(order[2], &overlay);
}

TEST_F(RenderTest, ScreenPointsAndRaysAgreeWithTheView) {
  camera->transform().setPosition({1, 2, 3});
  // A shifted and turned camera, so that a mix-up of world and view space cannot go unnoticed.
  camera->transform().setLocalEulerAngles({20, 40, 0});
  const glm::vec2 screen(800, 600);
  const engine::ViewRay centre = camera->screenPointToRay(screen * 0.5f, screen);
  EXPECT_NEAR(glm::dot(centre.direction, camera->transform().forward()), 1.0f, 1e-5f);
  // The top edge of the screen lies half the vertical field of view above the forward axis.
  const engine::ViewRay top = camera->screenPointToRay({400, 0}, screen);
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.direction, camera->transform().forward()))), 30.0f, 1e-3f);
  EXPECT_GT(glm::dot(top.direction, camera->transform().up()), 0.0f) << "pixel y grows downwards";
  // A point along any ray lands back on the pixel it came from, at its distance.
  const glm::vec2 pixel(123, 456);
  const engine::ViewRay ray = camera->screenPointToRay(pixel, screen);
  const glm::vec3 onScreen = camera->worldToScreenPoint(ray.origin + ray.direction * 25.0f, screen);
  EXPECT_NEAR(onScreen.x, pixel.x, 1e-2f);
  EXPECT_NEAR(onScreen.y, pixel.y, 1e-2f);
  // The pixel is off centre, so 25 along its ray is only about 21.3 along the forward axis; the
  // bound lies below both.
  EXPECT_GT(onScreen.z, 20.0f);
  // The view matrix puts what is in front at negative z, with +X kept to the right.
  const glm::vec4 ahead = camera->viewMatrix() * glm::vec4(camera->transform().position() +
                                                          camera->transform().forward() * 5.0f +
                                                          camera->transform().right(), 1.0f);
  // The camera looks along its own +Z but view space looks along -Z, so 5 ahead becomes -5 while 1
  // to the right stays +1.
  EXPECT_NEAR(ahead.z, -5.0f, 1e-4f);
  EXPECT_NEAR(ahead.x, 1.0f, 1e-4f);
}

TEST_F(RenderTest, RenderersKnowWhetherACameraSeesThem) {
  engine::MeshRenderer& ahead = box({0, 0, 10}, glm::vec3(1), {1, 1, 1, 1});
  engine::MeshRenderer& behind = box({0, 0, -10}, glm::vec3(1), {1, 1, 1, 1});
  engine::MeshRenderer& farOff = box({0, 0, 2000}, glm::vec3(1), {1, 1, 1, 1});
  frames(1);
  EXPECT_TRUE(ahead.isVisible());
  EXPECT_FALSE(behind.isVisible());
  EXPECT_FALSE(farOff.isVisible()) << "beyond the far clipping plane";
  camera->transform().setLocalEulerAngles({0, 180, 0});
  frames(1);
  EXPECT_FALSE(ahead.isVisible());
  EXPECT_TRUE(behind.isVisible());
  behind.setEnabled(false);
  // No frame has run since the renderer was disabled, so the answer must not rest on the last
  // frame alone.
  EXPECT_FALSE(behind.isVisible());
}

}  // namespace

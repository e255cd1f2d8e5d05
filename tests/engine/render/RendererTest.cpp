/*
 * Draws small scenes off-screen through the shared OpenGL context and judges the pictures by mean
 * colours over fixed regions. Each test gets the context first and ends if there is none, then
 * places props with the fixture's builders and draws. Most props have emission 1 and show their
 * plain colour; the fog and shadow tests turn that off where surface light matters. Regions are
 * pixel rectangles in a 160 × 120 picture, so a change of picture size, field of view or prop
 * position moves what they cover.
 */
#include <epoxy/gl.h>

#include "engine/render/QualitySettings.h"
#include "engine/render/ScreenOverlay.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Image;

const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// The colours tested are means over a region, so the thresholds pass only when the object fills
// most of it, not when it touches a corner.
bool isRed(const glm::vec4& c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }
bool isGreen(const glm::vec4& c) { return c.g > 0.8f && c.r < 0.2f && c.b < 0.2f; }
float brightness(const glm::vec4& c) { return (c.r + c.g + c.b) / 3.0f; }

struct Placement {
  const char* name;
  glm::vec3 cameraEuler;
  glm::vec3 boxPosition;
  Region seenAt;  // where the box must show
  bool seen;
};

// Hand-worked from the axes (+X right, +Y up, +Z forward) and a 60° vertical view at 4:3: a
// flipped axis or a wrong turn puts the box elsewhere.
const Placement kPlacements[] = {
    {"ahead", {0, 0, 0}, {0, 0, 8}, kCentre, true},
    {"right", {0, 0, 0}, {5, 0, 8}, kRight, true},
    {"up", {0, 0, 0}, {0, 3.5f, 8}, kTop, true},
    {"behind", {0, 0, 0}, {0, 0, -8}, kCentre, false},
    {"turned right, box ahead", {0, 90, 0}, {8, 0, 0}, kCentre, true},
    {"turned right, +Z on the left", {0, 90, 0}, {8, 0, 5}, kLeft, true},
    {"pitched down", {30, 0, 0}, {0, -4.6f, 7.97f}, kCentre, true},
};

TEST_F(RenderTest, BoxesShowWhereTheCameraLooks) {
  GlTestContext* context = gl();
  if (!context) return;
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.name);
    // A positive pitch looks down: the last placement has 4.6 / 7.97 = tan 30°, which puts its box
    // on the axis of a camera pitched by 30°.
    camera->transform().setLocalEulerAngles(p.cameraEuler);
    engine::MeshRenderer& b = box(p.boxPosition, glm::vec3(2.0f), kRed);
    const Image image = context->draw(scene);
    EXPECT_EQ(isRed(meanOf(image, p.seenAt)), p.seen) << "mean red " << meanOf(image, p.seenAt).r;
    // All placements share one scene. Left on, the box from "ahead" would still fill the centre
    // when "behind" expects nothing there.
    b.setEnabled(false);
  }
}

TEST_F(RenderTest, SkyIsAGradientAndNoCameraIsBlack) {
  GlTestContext* context = gl();
  if (!context) return;
  const Image sky = context->draw(scene);
  // The camera looks level, so the horizon runs through the picture's centre.
  const glm::vec4 top = meanOf(sky, kTop), horizon = meanOf(sky, kCentre);
  EXPECT_GT(brightness(meanOf(sky, kWhole)), 0.3f);
  EXPECT_LT(top.r, horizon.r - 0.1f) << "the sky darkens and deepens upwards";
  EXPECT_GT(top.b, top.r);
  // This is the scene's one camera; without it the picture must be black, not the sky of the draw
  // before.
  camera->setEnabled(false);
  EXPECT_LT(brightness(meanOf(context->draw(scene), kWhole)), 0.01f);
}

TEST_F(RenderTest, FogBlendsFarSurfacesIntoTheFogColour) {
  GlTestContext* context = gl();
  if (!context) return;
  // A black unlit wall whose facing side lies where linear fog from 5 m to 30 m is half thick.
  box({0, 0, 17.5f + 5.0f}, {40, 40, 10}, {0, 0, 0, 1}, 0.0f);
  // With sky matching on, the fog would not be held to the colour set on the next line.
  settings->fogMatchesSky = false;
  settings->fogColor = {0.9f, 0.5f, 0.2f, 1.0f};
  // The wall's centre is at 22.5 and it is 10 deep, so its face is at 17.5, where linear fog is
  // (17.5 − 5) / (30 − 5) = 0.5.
  settings->fogStartDistance = 5.0f;
  settings->fogEndDistance = 30.0f;
  settings->fogDensity = 0.05f;
  struct Case {
    bool fog;
    engine::FogMode mode;
  };
  for (const Case c : {Case{false, engine::FogMode::Linear}, Case{true, engine::FogMode::Linear},
                       Case{true, engine::FogMode::Exponential}, Case{true, engine::FogMode::ExponentialSquared}}) {
    SCOPED_TRACE(std::to_string(c.fog) + " mode " + std::to_string(int(c.mode)));
    settings->fog = c.fog;
    settings->fogMode = c.mode;
    const glm::vec4 seen = meanOf(context->draw(scene), kCentre);
    // A black wall adds no light of its own, so the pixel is the fog colour times the fog's share.
    // The share comes from the settings' own fogFactor, which ties the drawn fog to that function
    // in each mode; with fog off it has to give black.
    const glm::vec4 expected = settings->fogColor * settings->fogFactor(17.5f);
    EXPECT_NEAR(seen.r, expected.r, 0.06f);
    EXPECT_NEAR(seen.g, expected.g, 0.06f);
    EXPECT_NEAR(seen.b, expected.b, 0.06f);
  }
}

TEST_F(RenderTest, OverlayFlashesCoverTheScreenOrTheirInset) {
  GlTestContext* context = gl();
  if (!context) return;
  auto& flash = scene.createObject("Flash").addComponent<engine::ScreenOverlay>();
  flash.color = {0, 0, 0, 1};
  EXPECT_LT(brightness(meanOf(context->draw(scene), kWhole)), 0.02f) << "a black flash hides everything";
  flash.color = {0.5f, 0.5f, 0.5f, 1};
  EXPECT_NEAR(brightness(meanOf(context->draw(scene), kWhole)), 0.5f, 0.02f);
  flash.hide();
  EXPECT_GT(brightness(meanOf(context->draw(scene), kWhole)), 0.3f) << "a hidden flash shows the sky";
  // Pixel inset from the screen centre, y up: the left half of a 160 × 120 screen.
  flash.show();
  flash.color = {0, 0, 0, 1};
  // Left, bottom, width and height: x runs from −80 to 0 about the centre, which is pixel columns
  // 0 to 80. kLeft lies inside and kRight (135 to 155) outside.
  flash.pixelInset = {-80, -60, 80, 120};
  const Image half = context->draw(scene);
  EXPECT_LT(brightness(meanOf(half, kLeft)), 0.02f);
  EXPECT_GT(brightness(meanOf(half, kRight)), 0.3f);
}

TEST_F(RenderTest, RenderersSwitchOffAndTakeNewColours) {
  GlTestContext* context = gl();
  if (!context) return;
  engine::MeshRenderer& b = box({0, 0, 6}, glm::vec3(2), kRed);
  EXPECT_TRUE(isRed(meanOf(context->draw(scene), kCentre)));
  b.setEnabled(false);
  EXPECT_FALSE(isRed(meanOf(context->draw(scene), kCentre)));
  b.setEnabled(true);
  // The colour is changed on a renderer that has already been drawn, and the next picture must
  // show it.
  b.color = kGreen;
  EXPECT_TRUE(isGreen(meanOf(context->draw(scene), kCentre)));
  // The renderer itself stays enabled here; switching off its object has to be enough to hide it.
  b.gameObject().setActive(false);
  EXPECT_FALSE(isGreen(meanOf(context->draw(scene), kCentre)));
}

TEST_F(RenderTest, CameraPictureShowsOnAScreenInTheScene) {
  GlTestContext* context = gl();
  if (!context) return;
  // A live camera far off, filming a green box against blue.
  engine::GameObject& live = scene.createObject("LiveCamera");
  // 100 units to the side keeps the filmed box out of the main camera's view, so green in the
  // picture can only come by way of the texture.
  live.transform().setPosition({100, 0, 0});
  auto& liveCamera = live.addComponent<engine::Camera>();
  liveCamera.targetTexture = "LiveCam";
  liveCamera.targetSize = {64, 64};
  liveCamera.clearFlags = engine::CameraClear::SolidColor;
  liveCamera.backgroundColor = {0, 0, 1, 1};
  box({100, 0, 5}, glm::vec3(2), kGreen);
  // The screen before the main camera, showing that picture unlit.
  engine::MeshRenderer& screen = box({0, 0, 4}, {3, 3, 0.1f}, {1, 1, 1, 1});
  // The name is the link: it must equal the live camera's targetTexture.
  screen.texture = "LiveCam";
  // The rest means nothing if the second camera has taken over as the main one.
  ASSERT_EQ(engine::Camera::main(scene), camera);
  const Image image = context->draw(scene);
  EXPECT_TRUE(isGreen(meanOf(image, {76, 56, 8, 8}))) << "the box in the middle of the live picture";
  // The screen's face, 3 wide at depth 3.95, spans about 40 pixels either side of the centre, so x
  // = 46 to 50 is just inside its left edge.
  const glm::vec4 edge = meanOf(image, {46, 58, 4, 4});
  EXPECT_GT(edge.b, 0.8f) << "the live camera's background around it";
}

TEST_F(RenderTest, SunCastsShadowsOnQualityLevelsThatDrawThem) {
  GlTestContext* context = gl();
  if (!context) return;
  // Looking straight down on a lit floor and a raised slab; the sun leans towards +X, so the
  // slab's shadow falls beside it on the right.
  camera->transform().setPosition({0, 20, 8});
  camera->transform().setLocalEulerAngles({90, 0, 0});
  light->transform().setLocalEulerAngles({60, 90, 0});
  shape(engine::PrimitiveShape::Plane, {0, 0, 8}, {40, 0, 40}, {0.8f, 0.8f, 0.8f, 1}, 0.0f);
  box({0, 4, 8}, {4, 0.5f, 4}, {0.8f, 0.8f, 0.8f, 1}, 0.0f);
  // The floor, 20 below the camera, shows at 5.2 pixels per unit and the slab ends near column 93.
  // Its shadow shifts by 4 / tan 60° = 2.3, reaching x = 4.3 or column 102, so 95 to 101 is shaded
  // floor. The lit region mirrors it about the centre.
  const Region shaded{95, 56, 6, 8}, lit{59, 56, 6, 8};
  engine::qualitySettings(scene).setLevel(4);
  Image image = context->draw(scene);
  EXPECT_LT(brightness(meanOf(image, shaded)), 0.8f * brightness(meanOf(image, lit)));
  engine::qualitySettings(scene).setLevel(2);
  image = context->draw(scene);
  // Without shadows, mirrored spots on an even floor get the same light. The same scene is drawn
  // at both levels, so the level is the one difference.
  EXPECT_NEAR(brightness(meanOf(image, shaded)), brightness(meanOf(image, lit)), 0.03f);
}

TEST_F(RenderTest, EveryQualityLevelDrawsTheScene) {
  GlTestContext* context = gl();
  if (!context) return;
  box({0, 0, 6}, glm::vec3(2), kRed);
  shape(engine::PrimitiveShape::Plane, {0, -1, 10}, {60, 0, 60}, {0.4f, 0.6f, 0.3f, 1}, 0.0f);
  settings->fog = true;
  for (int level = 0; level < engine::kQualityLevelCount; ++level) {
    SCOPED_TRACE(level);
    engine::qualitySettings(scene).setLevel(level);
    const Image image = context->draw(scene);
    EXPECT_TRUE(isRed(meanOf(image, kCentre)));
    EXPECT_GT(brightness(meanOf(image, kTop)), 0.3f);
    // glGetError clears what it returns, so reading it after each picture ties an error to the
    // level that caused it.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
}

}  // namespace

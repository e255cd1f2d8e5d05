/*
 * Checks that image effects, particles and trails show up in the drawn picture, by measuring
 * regions of pixels. The effect tests draw one scene with the component enabled and again with it
 * disabled, so the effect accounts for the difference. Each test returns early when gl() gives no
 * context. Thresholds are loose, since they ask whether something shows and not how it looks
 * exactly.
 */
#include <cmath>

#include "engine/render/ImageEffects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Image;

float brightness(const glm::vec4& c) { return (c.r + c.g + c.b) / 3.0f; }

// Average difference per channel from 0 to 1, alpha included: red alone differing by 255 in all
// pixels gives 0.25. Both images must be the same size and not empty, as the loop follows the
// first one's length and the sum is divided by it.
float meanDifference(const Image& a, const Image& b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
  return float(sum / double(a.rgba.size()) / 255.0);
}

// Effects, particles and trails drawn over a black background.
class EffectsTest : public RenderTest {
protected:
  EffectsTest() {
    camera->clearFlags = engine::CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
  }
};

TEST_F(EffectsTest, GlowSpreadsLightAroundBrightThings) {
  GlTestContext* context = gl();
  if (!context) return;
  box({0, 0, 8}, glm::vec3(0.6f), {1, 1, 1, 1});
  auto& glow = camera->gameObject().addComponent<engine::Glow>();
  const Region around{69, 56, 5, 8};  // just left of the small box
  const float with = brightness(meanOf(context->draw(scene), around));
  glow.setEnabled(false);
  const float without = brightness(meanOf(context->draw(scene), around));
  // Darkness here proves that the box itself does not reach into the region, so the light measured
  // before was the glow's.
  EXPECT_LT(without, 0.01f);
  EXPECT_GT(with, without + 0.03f);
}

TEST_F(EffectsTest, DepthOfFieldBlursWhatIsOutOfFocus) {
  GlTestContext* context = gl();
  if (!context) return;
  // Black and white stripes 20 m away; the focus is near.
  for (int i = -8; i <= 8; ++i)
    if (i % 2 == 0) box({float(i) * 0.8f, 0, 20}, {0.8f, 6, 0.2f}, {1, 1, 1, 1});
  auto& dof = camera->gameObject().addComponent<engine::DepthOfField>();
  // The stripes at 20 are far outside a focus at 2 with a range of 0.5.
  dof.focalDistance = 2.0f;
  dof.focalRange = 0.5f;
  const Image blurred = context->draw(scene);
  dof.setEnabled(false);
  const Image sharp = context->draw(scene);
  // Blurring mixes black and white towards grey, which lowers the variance; the sharp picture
  // serves as the measure for both comparisons.
  const float sharpVariance = sharp.brightnessVariance(40, 50, 80, 20);
  EXPECT_GT(sharpVariance, 0.1f);
  EXPECT_LT(blurred.brightnessVariance(40, 50, 80, 20), 0.5f * sharpVariance);
  // Brought into focus, the stripes are sharp again.
  dof.setEnabled(true);
  dof.focalDistance = 20.0f;
  EXPECT_GT(context->draw(scene).brightnessVariance(40, 50, 80, 20), 0.8f * sharpVariance);
}

TEST_F(EffectsTest, VideoGlitchDisturbsThePicture) {
  GlTestContext* context = gl();
  if (!context) return;
  camera->clearFlags = engine::CameraClear::Sky;
  // Green rises from 0 to 1 across the row, from red to yellow, so neighbouring boxes differ in
  // colour.
  for (int i = -3; i <= 3; ++i) box({float(i) * 2.0f, 0, 10}, glm::vec3(1), {1, float(i + 3) / 6.0f, 0, 1});
  auto& glitch = camera->gameObject().addComponent<engine::VideoGlitch>();
  glitch.intensity = 1.0f;
  scene.step(0.5f);  // the glitch moves with time; any moment will do
  const Image disturbed = context->draw(scene);
  glitch.setEnabled(false);
  // The scene is not stepped between the two draws, so passing time adds nothing to the
  // difference.
  EXPECT_GT(meanDifference(disturbed, context->draw(scene)), 0.02f);
}

TEST_F(EffectsTest, ParticlesAndTrailsAreDrawn) {
  GlTestContext* context = gl();
  if (!context) return;
  engine::GameObject& emitter = scene.createObject("Sparks");
  emitter.transform().setPosition({0, 0, 6});
  auto& sparks = emitter.addComponent<engine::ParticleSystem>();
  sparks.shape = engine::ParticleShape::Sphere;
  // Without speed the particles stay around the emitter, and additive blending lets overlapping
  // ones build up light in the centre.
  sparks.startSpeed = 0.0f;
  sparks.startLifetime = 10.0f;
  sparks.startSize = 1.0f;
  sparks.blend = engine::ParticleBlend::Additive;
  sparks.emit(200);
  EXPECT_GT(brightness(meanOf(context->draw(scene), kCentre)), 0.3f);
  // The particles would live 10 s and no step follows, so passing true has to remove the live ones
  // at once.
  sparks.stop(true);
  EXPECT_LT(brightness(meanOf(context->draw(scene), kCentre)), 0.01f);

  // A trail left by an object crossing the view at eye height.
  engine::GameObject& runner = scene.createObject("Runner");
  auto& trail = runner.addComponent<engine::TrailRenderer>();
  trail.time = 5.0f;
  trail.width = 0.6f;
  trail.color = {1, 1, 1, 1};
  // Moves from x = -3 to 3 in steps of 0.2, with a frame at each position so that the trail can
  // follow the path.
  for (int i = 0; i <= 30; ++i) {
    runner.transform().setPosition({-3.0f + 0.2f * float(i), 0, 8});
    frames(1);
  }
  const Image image = context->draw(scene);
  EXPECT_GT(brightness(image.mean(40, 58, 80, 4)), 0.2f);
  // A dark top shows that the light is a band along the path and not spread over the picture.
  EXPECT_LT(brightness(meanOf(image, kTop)), 0.01f);
}

}  // namespace

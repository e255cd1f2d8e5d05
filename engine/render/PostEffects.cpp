/*
 * Runs a camera's image effects over its finished picture as a chain of full-screen passes. Each
 * effect samples picture.color, writes its result to m_scratch and calls swapInto, which trades
 * the two colour textures, so the next effect reads the previous one's result from the same
 * RenderTarget. apply sets the GL state and the vertex array that these passes rely on, and it
 * fixes their order. An effect whose targets can't be prepared returns before drawing and leaves
 * the picture as it was. copy stands apart from the chain and draws into whatever framebuffer the
 * caller has bound.
 */
#include "engine/render/PostEffects.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shaders.h"

namespace engine {

namespace {

void bindTexture(int unit, GLuint texture) {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

// Gives null both for a missing component and for a disabled one, so apply needs just one test per
// effect.
template <class T>
const T* enabledEffect(const Camera& camera) {
  const T* effect = camera.gameObject().getComponent<T>();
  return effect && effect->enabled() ? effect : nullptr;
}

}  // namespace

PostEffects::PostEffects(Log& log)
    : m_copy(log, "copy", shaders::kQuadVertex, shaders::kQuadFragment, {}),
      m_depthOfField(log, "depth of field", shaders::kFullScreenVertex, shaders::kDepthOfFieldFragment, {}),
      m_bright(log, "glow threshold", shaders::kFullScreenVertex, shaders::kBrightFragment, {}),
      m_blur(log, "blur", shaders::kFullScreenVertex, shaders::kBlurFragment, {}),
      m_glowCombine(log, "glow", shaders::kFullScreenVertex, shaders::kGlowCombineFragment, {}),
      m_glitch(log, "video glitch", shaders::kFullScreenVertex, shaders::kGlitchFragment, {}) {
  // The passes read no vertex attributes, but a core-profile context still refuses to draw without
  // a bound vertex array. Creating and deleting it both need a current GL context.
  glGenVertexArrays(1, &m_emptyArray);
}

PostEffects::~PostEffects() { glDeleteVertexArrays(1, &m_emptyArray); }

void PostEffects::apply(const Camera& camera, RenderTarget& picture, const QualityLevel& quality, float scale,
                        float time) {
  // None of these states is restored on return, so later drawing has to set the ones it needs.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(m_emptyArray);
  if (quality.depthOfField)
    if (const auto* dof = enabledEffect<DepthOfField>(camera)) depthOfField(camera, *dof, picture, scale);
  // Glow comes after depth of field, so its bright parts are taken from the already blurred
  // picture.
  if (quality.glow)
    if (const auto* g = enabledEffect<Glow>(camera)) glow(*g, picture, scale);
  // The glitch is a signal to the player (interference), not decoration: every level shows it.
  if (const auto* v = enabledEffect<VideoGlitch>(camera)) glitch(*v, picture, time);
  glBindVertexArray(0);
}

// Textures and uniforms must be set before the call. `into` must not own a texture the program
// samples, since reading and writing one texture in the same draw is undefined.
void PostEffects::runPass(GlProgram& program, RenderTarget& into) {
  into.bind();
  program.use();
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostEffects::swapInto(RenderTarget& picture) {
  // The pass wrote the scratch target; it becomes the picture (the depth stays with the picture).
  std::swap(picture.color, m_scratch.color);
  // Swapping the texture names doesn't change the framebuffers, which still hold their old
  // attachments. Without attaching again, the next pass would draw into the very texture it
  // samples.
  picture.bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.color, 0);
  m_scratch.bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_scratch.color, 0);
}

void PostEffects::depthOfField(const Camera& camera, const DepthOfField& effect, RenderTarget& picture, float scale) {
  if (!m_depthOfField.valid() || !picture.depth || !m_scratch.ensure(picture.size, 0, false)) return;
  m_depthOfField.use();
  bindTexture(0, picture.color);
  bindTexture(1, picture.depth);
  m_depthOfField.set("uSource", 0);
  m_depthOfField.set("uDepth", 1);
  m_depthOfField.set("uTexel", 1.0f / glm::vec2(picture.size));
  m_depthOfField.set("uClip", glm::vec2(camera.nearClipPlane, camera.farClipPlane));
  // maxBlur is scaled to this picture's pixels: 8 at scale 0.5 becomes 4, and the result never
  // exceeds 24.
  m_depthOfField.set("uFocus", glm::vec3(effect.focusDistance(), std::max(effect.focalRange, 0.0f),
                                         std::clamp(effect.maxBlur * scale, 0.0f, 24.0f)));
  runPass(m_depthOfField, m_scratch);
  swapInto(picture);
}

void PostEffects::glow(const Glow& effect, RenderTarget& picture, float scale) {
  // Integer halving turns a one-pixel side into 0, so each side is kept at 1 or more.
  const glm::ivec2 half = glm::max(picture.size / 2, glm::ivec2(1));
  if (!m_bright.valid() || !m_half[0].ensure(half, 0, false) || !m_half[1].ensure(half, 0, false) ||
      !m_scratch.ensure(picture.size, 0, false))
    return;
  m_bright.use();
  bindTexture(0, picture.color);
  m_bright.set("uSource", 0);
  m_bright.set("uThreshold", std::clamp(effect.threshold, 0.0f, 1.0f));
  runPass(m_bright, m_half[0]);
  // Two blur rounds across and down; the tap spacing carries the radius.
  const float spread = std::max(effect.radius * scale * 0.5f, 0.5f) / 3.0f;
  // spread counts half-size texels: radius 12 at scale 1 gives 12 * 0.5 / 3 = 2. The lower limit
  // keeps the step above zero for a tiny radius.
  m_blur.use();
  m_blur.set("uSource", 0);
  // Across goes from m_half[0] to m_half[1] and down comes back, so each round ends in m_half[0],
  // where the combine pass reads it.
  for (int round = 0; round < 2; ++round) {
    bindTexture(0, m_half[0].color);
    m_blur.set("uStep", glm::vec2(spread / float(half.x), 0.0f));
    runPass(m_blur, m_half[1]);
    bindTexture(0, m_half[1].color);
    m_blur.set("uStep", glm::vec2(0.0f, spread / float(half.y)));
    runPass(m_blur, m_half[0]);
  }
  m_glowCombine.use();
  bindTexture(0, picture.color);
  bindTexture(1, m_half[0].color);
  m_glowCombine.set("uSource", 0);
  m_glowCombine.set("uGlow", 1);
  m_glowCombine.set("uIntensity", std::max(effect.intensity, 0.0f));
  runPass(m_glowCombine, m_scratch);
  swapInto(picture);
}

void PostEffects::glitch(const VideoGlitch& effect, RenderTarget& picture, float time) {
  if (!m_glitch.valid() || !m_scratch.ensure(picture.size, 0, false)) return;
  m_glitch.use();
  bindTexture(0, picture.color);
  m_glitch.set("uSource", 0);
  m_glitch.set("uTexel", 1.0f / glm::vec2(picture.size));
  m_glitch.set("uTime", time);
  m_glitch.set("uGlitch", glm::vec4(std::clamp(effect.intensity, 0.0f, 1.0f), std::clamp(effect.scanlineJitter, 0.0f, 1.0f),
                                    std::max(effect.colorDrift, 0.0f), std::clamp(effect.noise, 0.0f, 1.0f)));
  runPass(m_glitch, m_scratch);
  swapInto(picture);
}

void PostEffects::copy(GLuint source, const glm::ivec4& viewport) {
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(m_emptyArray);
  m_copy.use();
  bindTexture(0, source);
  m_copy.set("uTexture", 0);
  m_copy.set("uHasTexture", 1);
  m_copy.set("uColor", glm::vec4(1.0f));
  m_copy.set("uRect", glm::vec4(-1.0f, -1.0f, 2.0f, 2.0f));
  // Drawn directly because runPass would bind a RenderTarget in place of the caller's framebuffer.
  // This program also takes a four-corner strip, not the single triangle of the effects.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
}

}  // namespace engine

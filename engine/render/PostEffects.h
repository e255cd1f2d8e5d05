#pragma once

#include <memory>

#include "engine/render/GlResources.h"

namespace engine {

class Camera;
class DepthOfField;
class Glow;
class Log;
class VideoGlitch;
struct QualityLevel;

/// The image effects of a camera, run over its finished picture: depth of field, glow, video
/// glitch, each when its component on the camera's object is enabled and the quality level allows.
class PostEffects {
public:
  explicit PostEffects(Log& log);
  ~PostEffects();
  PostEffects(const PostEffects&) = delete;
  PostEffects& operator=(const PostEffects&) = delete;

  /// Runs the camera's effects on `picture` (a single-sample target with a depth texture) in
  /// place. `scale` is the picture's resolution as a fraction of full resolution (blur radii are
  /// given at full resolution); `time` drives the glitch's animation in seconds.
  void apply(const Camera& camera, RenderTarget& picture, const QualityLevel& quality, float scale, float time);
  /// Copies `source` into the currently bound framebuffer's `viewport` (x, y, width, height).
  void copy(GLuint source, const glm::ivec4& viewport);

private:
  void runPass(GlProgram& program, RenderTarget& into);
  void depthOfField(const Camera& camera, const DepthOfField& effect, RenderTarget& picture, float scale);
  void glow(const Glow& effect, RenderTarget& picture, float scale);
  void glitch(const VideoGlitch& effect, RenderTarget& picture, float time);
  void swapInto(RenderTarget& picture);

  GlProgram m_copy, m_depthOfField, m_bright, m_blur, m_glowCombine, m_glitch;
  RenderTarget m_scratch, m_half[2];
  GLuint m_emptyArray = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Image.h"

namespace engine {

class Log;
class Scene;

/// What the last picture cost.
struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  std::int64_t triangles = 0;
  int particles = 0;
};

/// The forward renderer: draws a scene's cameras (render-texture cameras first, then the screen
/// cameras by depth) with the sky, the sun and its shadows, ambient light, fog, meshes, trails and
/// particles, each camera's image effects, and last the screen overlays. Needs a current OpenGL
/// 3.3 core (or ES 3.0) context for its whole life; GPU copies of meshes and textures are made on
/// first use and dropped when their mesh is gone.
class Renderer {
public:
  /// `contentRoot` is where texture files named by renderers and overlays are read from.
  Renderer(Log& log, std::filesystem::path contentRoot);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws one picture of `scene` into the framebuffer bound when called (the window's, or an
  /// off-screen one), of `screenSize` pixels, and leaves it bound. Without an enabled screen
  /// camera the picture is cleared to black (overlays are still drawn).
  void render(Scene& scene, glm::ivec2 screenSize);
  /// The bound framebuffer's picture (rows from the top).
  Image readPixels(glm::ivec2 size) const;
  const RenderStats& stats() const { return m_stats; }
  /// The OpenGL texture of a render texture or content image by name (0 when there is none), for
  /// the interface to draw. Its v = 0 row is the bottom of the picture.
  unsigned textureHandle(const std::string& name);

private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  RenderStats m_stats;
};

}  // namespace engine

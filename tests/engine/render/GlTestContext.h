#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Log.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {
class Scene;
}

// One OpenGL context for the whole test process: a hidden window on the display, or on an Xvfb
// of its own (started on a free display number) when DISPLAY is unset. Pictures are drawn into
// an off-screen framebuffer and read back, so nothing depends on the window being shown.
class GlTestContext {
public:
  static constexpr glm::ivec2 kSize{160, 120};

  // The shared context, made on first use; check ok() (error() says why not).
  static GlTestContext& get();
  bool ok() const { return m_window != nullptr; }
  const std::string& error() const { return m_error; }

  // Draws `scene` once (at kSize unless told) and returns the picture, rows from the top.
  engine::Image draw(engine::Scene& scene, glm::ivec2 size = kSize);
  engine::Renderer& renderer() { return *m_renderer; }
  engine::Log& log() { return m_log; }

private:
  GlTestContext();
  engine::Log m_log;
  std::string m_error;
  std::unique_ptr<engine::GlWindow> m_window;
  std::unique_ptr<engine::Renderer> m_renderer;
  unsigned m_framebuffer = 0, m_color = 0;
  glm::ivec2 m_targetSize{0};
};

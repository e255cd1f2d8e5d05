#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

#include "engine/render/Image.h"

namespace engine {

/// How to open the window.
struct GlWindowOptions {
  std::string title = "Propstorm";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// Not shown on screen (tests, screenshots); the picture is still drawn.
  bool hidden = false;
  bool vsync = true;
  bool resizable = true;
  /// A picture for the window's title bar and task switcher; none when empty or unreadable.
  Image icon;
};

/// Why no window can be opened on the display the environment names (one phrase, such as "no
/// display can be opened (DISPLAY=:3 cannot be reached)"), or "" when one can.
std::string displayProblem();

/// An SDL window with an OpenGL 3.3 core context made current (only what OpenGL ES 3.0 also has
/// is used). Owns SDL's video subsystem while it lives.
class GlWindow {
public:
  /// Opens the window; nullptr when there is no display or no suitable OpenGL, with the reason
  /// in `error`.
  static std::unique_ptr<GlWindow> open(const GlWindowOptions& options, std::string& error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* sdlWindow() const { return m_window; }
  void* glContext() const { return m_context; }
  /// Drawable size in pixels.
  glm::ivec2 drawableSize() const;
  /// Shows the drawn picture.
  void swap();
  /// Minimised or hidden by the desktop.
  bool minimised() const;

private:
  GlWindow() = default;
  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
};

}  // namespace engine

#include "engine/render/GlWindow.h"

#include <cstdlib>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace engine {

std::unique_ptr<GlWindow> GlWindow::open(const GlWindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display can be opened (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Without a display SDL falls back to drawing nowhere; a game window there is no window at all,
  // unless that driver was asked for by name (SDL_VIDEODRIVER).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display can be opened (DISPLAY and WAYLAND_DISPLAY are not set)";
    return nullptr;
  }
  std::unique_ptr<GlWindow> window(new GlWindow());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
  if (!window->m_window) {
    error = std::string("the window can't be opened (") + SDL_GetError() + ")";
    return nullptr;
  }
  window->m_context = SDL_GL_CreateContext(window->m_window);
  if (!window->m_context) {
    error = std::string("OpenGL 3.3 is not available (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->m_window, window->m_context);
  // Vsync where the driver offers it; the main loop paces itself otherwise.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  return window;
}

GlWindow::~GlWindow() {
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last user of SDL also frees its global state (the desktop bus connection among it).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

glm::ivec2 GlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(m_window, &w, &h);
  return {w, h};
}

void GlWindow::swap() { SDL_GL_SwapWindow(m_window); }

bool GlWindow::minimised() const {
  return (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == SDL_WINDOW_MINIMIZED;
}

}  // namespace engine

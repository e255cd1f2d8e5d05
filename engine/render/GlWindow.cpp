#include "engine/render/GlWindow.h"

#include <cstdlib>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace engine {

namespace {

// Which display the environment names, or why there is none to try. Asked before SDL starts, so
// that a missing display is one line of ours rather than each video driver's complaint.
std::string missingDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((x11 && *x11) || (wayland && *wayland)) return "";
  return "no display can be opened (DISPLAY and WAYLAND_DISPLAY are not set)";
}

// The display tried (X when DISPLAY is set, else Wayland), for the line that says it can't be reached.
std::string triedDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  if (x11 && *x11) return std::string("DISPLAY=").append(x11);
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return std::string("WAYLAND_DISPLAY=").append(wayland ? wayland : "");
}

// Starts SDL's video subsystem on the display the environment names; "" on success, else why not.
std::string startVideo() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool driverChosen = asked && *asked;
  if (!driverChosen) {
    if (std::string missing = missingDisplay(); !missing.empty()) return missing;
    // Only the driver of the display named: an X session must not also try Wayland, whose
    // library complains on stderr about XDG_RUNTIME_DIR before SDL gives up on it.
    const char* x11 = std::getenv("DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && *x11 ? "x11" : "wayland");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return driverChosen ? std::string("no display can be opened (") + SDL_GetError() + ")"
                        : "no display can be opened (" + triedDisplay() + " cannot be reached)";
  // Without a display SDL falls back to drawing nowhere; a game window there is no window at all,
  // unless that driver was asked for by name (SDL_VIDEODRIVER).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !driverChosen) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return "no display can be opened (" + triedDisplay() + " cannot be reached)";
  }
  return "";
}

}  // namespace

std::string displayProblem() {
  const std::string problem = startVideo();
  if (problem.empty()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return problem;
}

std::unique_ptr<GlWindow> GlWindow::open(const GlWindowOptions& options, std::string& error) {
  if (error = startVideo(); !error.empty()) return nullptr;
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
  if (options.icon.width > 0) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(options.icon.rgba.data()), options.icon.width, options.icon.height, 32,
        options.icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon) {
      SDL_SetWindowIcon(window->m_window, icon);  // SDL keeps its own copy
      SDL_FreeSurface(icon);
    }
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

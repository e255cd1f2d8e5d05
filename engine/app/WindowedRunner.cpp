#include "engine/app/WindowedRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <cstdio>
#include <thread>

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "engine/app/Game.h"
#include "engine/input/SdlInputDevices.h"
#include "engine/render/Camera.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDraw.h"

namespace engine {

namespace {

using WallClock = std::chrono::steady_clock;

// The renderer's textures, by name, for the interface's images.
class RendererTextures : public UiTextureLookup {
public:
  explicit RendererTextures(Renderer& renderer) : m_renderer(renderer) {}
  void* texture(std::string_view name) override {
    // The handle is an integer; it is widened to pointer size first, then carried as the opaque
    // pointer the interface expects.
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_renderer.textureHandle(std::string(name))));
  }

private:
  Renderer& m_renderer;
};

// The main camera's projection, for texts placed in the world.
class MainCameraView : public UiWorldView {
public:
  explicit MainCameraView(Scene& scene) : m_scene(scene) {}
  std::optional<Projected> project(glm::vec3 world, glm::vec2 screenSize) const override {
    const Camera* camera = Camera::main(m_scene);
    if (!camera) return std::nullopt;
    const glm::vec3 p = camera->worldToScreenPoint(world, screenSize);
    // Points at or behind the camera have no place on the screen, and the division below needs a
    // depth above zero.
    if (p.z <= 0.0f) return std::nullopt;
    const float halfHeight = p.z * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // Pixels per world unit at that depth: a 60 degree field of view at depth 10 sees 5.77 units
    // either side of the centre, so a full-height view on a 720 pixel screen gives 720 / 11.55,
    // about 62.
    return Projected{{p.x, p.y}, screenSize.y * camera->viewportRect.w / (2.0f * halfHeight)};
  }

private:
  Scene& m_scene;
};

// The imgui context and its two backends, for the life of the window.
struct ImGuiSession {
  ImGuiSession(const GlWindow& window, Log& log) {
    // The context comes first, as the settings, fonts and both backends below all work on the
    // current one.
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the player's working folder
    loadUiFonts(log);
    ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
  }
  ~ImGuiSession() {
    // Taken down in reverse: the backends still need the context, which goes last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  ImGuiSession(const ImGuiSession&) = delete;
  ImGuiSession& operator=(const ImGuiSession&) = delete;
};

// F11 and Alt+Enter switch between the window and the whole screen.
bool isFullScreenToggle(const SDL_Event& event) {
  // A held key sends repeats, which would flip the mode back and forth.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}

void toggleFullScreen(SDL_Window* window) {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  // The desktop variant keeps the display's own resolution; 0 goes back to a window.
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// F12 (or a screenshot button of the game) keeps a picture of the screen in the save folder's "screenshots" folder.
void saveScreenshot(Game& game, Renderer& renderer, glm::ivec2 drawable) {
  static int taken = 0;
  const std::filesystem::path folder = game.options().saveDirectory / "screenshots";
  std::error_code ec;
  // A failure here is not reported on its own: it shows when the picture cannot be written.
  std::filesystem::create_directories(folder, ec);
  char name[64];
  std::snprintf(name, sizeof name, "propstorm-%03d.png", ++taken);
  std::string error;
  if (writePng(renderer.readPixels(drawable), (folder / name).string(), error))
    game.log().info("screenshot: " + (folder / name).string());
  else
    game.log().error("screenshot: " + error);
}

}  // namespace

int runWindowed(Game& game, const WindowRunOptions& options) {
  const bool screenshot = !options.screenshotFile.empty();
  GlWindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  windowOptions.fullscreen = options.fullscreen;
  windowOptions.hidden = screenshot;
  windowOptions.resizable = !screenshot;
  std::string error;
  windowOptions.icon = readImage(game.options().contentRoot / "icon.png", error);  // no icon is no fault
  error.clear();
  std::unique_ptr<GlWindow> window = GlWindow::open(windowOptions, error);
  if (!window) {
    std::fprintf(stderr, "propstorm: %s; run with --headless to play without a window\n", error.c_str());
    return 2;
  }

  Renderer renderer(game.log(), game.options().contentRoot);
  ImGuiSession imgui(*window, game.log());
  SdlInputDevices devices(game.input());
  RendererTextures textures(renderer);
  MainCameraView worldView(game.scene());
  game.scene().provide<UiTextureLookup>(&textures);
  game.scene().provide<UiWorldView>(&worldView);

  auto last = WallClock::now();
  double ran = 0.0;
  bool screenshotAsked = false;
  while (!game.quitRequested()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      ImGui_ImplSDL2_ProcessEvent(&event);
      devices.handle(event);
      if (event.type == SDL_QUIT) game.quit();
      if (isFullScreenToggle(event)) toggleFullScreen(window->sdlWindow());
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && !event.key.repeat) screenshotAsked = true;
    }
    if (game.quitRequested()) break;
    if (window->minimised() && !screenshot) {
      // Paused: no steps, no pictures; the time away does not count as one long frame.
      SDL_WaitEventTimeout(nullptr, 100);
      last = WallClock::now();
      continue;
    }

    const auto now = WallClock::now();
    const bool fixed = screenshot || options.fixedFrameTime;
    const float frameSeconds = fixed ? game.options().frameTime : std::chrono::duration<float>(now - last).count();
    last = now;
    game.step(frameSeconds);
    ran += frameSeconds;
    if (options.afterStep) options.afterStep();

    const glm::ivec2 drawable = window->drawableSize();
    renderer.render(game.scene(), drawable);
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window->sdlWindow(), &windowWidth, &windowHeight);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    drawUi(game.scene(), glm::vec2(windowWidth, windowHeight));
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    if (screenshot && ran + 1e-6 >= options.screenshotAt) {
      if (!writePng(renderer.readPixels(drawable), options.screenshotFile, error)) {
        std::fprintf(stderr, "propstorm: %s\n", error.c_str());
        return 1;
      }
      return 0;
    }
    if (game.takeScreenshotRequest() || screenshotAsked) {
      saveScreenshot(game, renderer, drawable);
      screenshotAsked = false;
    }
    window->swap();
    if (options.seconds >= 0.0 && ran >= options.seconds) break;

    // Vsync paces to the display; a lower target frame rate, or the fixed frame time, waits out
    // the rest of the frame.
    const int fps = game.scene().clock().targetFrameRate();
    double frameAtLeast = fps > 0 ? 1.0 / fps : 0.0;
    if (options.fixedFrameTime) frameAtLeast = std::max<double>(frameAtLeast, game.options().frameTime);
    if (frameAtLeast > 0.0 && !screenshot) {
      const auto due = now + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(frameAtLeast));
      if (WallClock::now() < due) std::this_thread::sleep_until(due);
    }
  }
  return 0;
}

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Log;
class Scene;

/// Draws the scene's interface into the current Dear ImGui frame and handles its pointer input:
/// the retained widgets (hierarchy order, later on top), then the immediate-mode panels of its
/// GuiBehaviours. Call it between ImGui::NewFrame and ImGui::Render, once per frame, with the
/// window size in pixels; it issues only ImGui calls (no GPU work) and sets the size that focus
/// navigation measures positions on. Needs the fonts of loadUiFonts (else ImGui's own font).
void drawUi(Scene& scene, glm::vec2 screenSize);

/// Line heights in pixels that loadUiFonts puts into the atlas; other sizes are drawn from the
/// nearest of them, scaled.
inline constexpr float kUiFontSizes[] = {13.0f, 16.0f, 20.0f, 26.0f, 34.0f, 48.0f};

/// Adds DejaVu Sans (fonts-dejavu-core) at kUiFontSizes to the font atlas of the current ImGui
/// context, the first being ImGui's default font. Call once after ImGui::CreateContext and before
/// the first NewFrame; the renderer backend builds the atlas texture then. Without the font file
/// it logs one line, leaves ImGui's built-in font and returns false.
bool loadUiFonts(Log& log);

/// Textures by name for UiImage and UiScreenTexture, supplied by the renderer as a scene service
/// (scene.provide<UiTextureLookup>(...)). Without one, or for an unknown name, the colour is drawn.
class UiTextureLookup {
public:
  virtual ~UiTextureLookup() = default;
  /// The ImGui texture id (ImTextureID) of `name`, or nullptr when there is none.
  virtual void* texture(std::string_view name) = 0;
};

/// The main camera's projection for UiText3D, supplied by the renderer as a scene service
/// (scene.provide<UiWorldView>(...)).
class UiWorldView {
public:
  struct Projected {
    glm::vec2 pixel;       // window pixels, origin top left
    float pixelsPerMetre;  // at that depth
  };
  virtual ~UiWorldView() = default;
  /// Where a world point appears on a window of `screenSize` pixels; nothing when it is behind
  /// the camera.
  virtual std::optional<Projected> project(glm::vec3 world, glm::vec2 screenSize) const = 0;
};

}  // namespace engine

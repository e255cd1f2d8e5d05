#pragma once

#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <imgui.h>

#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiText.h"

namespace engine {

class UiTextureLookup;
class UiWorldView;

/// What a UiGraphic draws with: shapes, textures and texts in screen pixels on an ImGui draw
/// list. Only the interface library includes this header (it brings in ImGui).
class UiPainter {
public:
  UiPainter(ImDrawList& drawList, glm::vec2 screenSize, UiTextureLookup* textures, const UiWorldView* world)
      : m_drawList(drawList), m_screenSize(screenSize), m_textures(textures), m_world(world) {}

  glm::vec2 screenSize() const { return m_screenSize; }
  /// Screen pixels per reference pixel of the canvas.
  float scale() const;
  const UiWorldView* worldView() const { return m_world; }

  void fill(const ScreenRect& rect, glm::vec4 colour, float rounding = 0.0f);
  void frame(const ScreenRect& rect, glm::vec4 colour, float thickness = 1.0f, float rounding = 0.0f);
  /// A filled triangle of screen points.
  void triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 colour);
  /// A circle outline of `radius` pixels around `centre`.
  void ring(glm::vec2 centre, float radius, glm::vec4 colour, float thickness = 1.0f);
  /// A filled circle of `radius` pixels around `centre`.
  void disc(glm::vec2 centre, float radius, glm::vec4 colour);
  /// The named texture tinted by `colour`, or a fill of `colour` when there is no such texture.
  void image(const ScreenRect& rect, std::string_view texture, glm::vec4 colour);
  /// Text lines of `pixelHeight` placed in `rect` by `alignment`.
  void text(const ScreenRect& rect, std::string_view text, float pixelHeight, glm::vec4 colour,
            UiAlignment alignment);

private:
  ImDrawList& m_drawList;
  glm::vec2 m_screenSize;
  UiTextureLookup* m_textures;
  const UiWorldView* m_world;
};

/// The loaded font nearest to `pixelHeight` (the larger one on a tie), ImGui's current font when
/// loadUiFonts added none. Needs a current ImGui context.
ImFont* uiFont(float pixelHeight);
/// The size of `text` at `pixelHeight`; zero without a current ImGui context with built fonts.
glm::vec2 measureText(std::string_view text, float pixelHeight);
/// The top-left corner that puts a box of `size` in `rect` as `alignment` says.
glm::vec2 alignIn(const ScreenRect& rect, glm::vec2 size, UiAlignment alignment);
ImU32 toImColor(glm::vec4 colour);

}  // namespace engine

#pragma once

#include "engine/ui/GuiPanel.h"

namespace engine {

/// The GuiPanel of a window: draws with Dear ImGui into the current window, whose origin must be
/// the window's top left. Used by drawUi.
class ImGuiPanel : public GuiPanel {
public:
  explicit ImGuiPanel(glm::vec2 screenSize) : m_screenSize(screenSize) {}

  glm::vec2 screenSize() const override { return m_screenSize; }
  void label(const ScreenRect& rect, std::string_view text) override;
  bool button(const ScreenRect& rect, std::string_view text) override;
  void box(const ScreenRect& rect, std::string_view text) override;
  float horizontalSlider(const ScreenRect& rect, float value, float minValue, float maxValue) override;
  bool toggle(const ScreenRect& rect, bool value, std::string_view text) override;
  void scrollText(const ScreenRect& rect, std::string_view text, glm::vec2& scroll) override;

private:
  glm::vec2 m_screenSize;
};

}  // namespace engine

#pragma once

#include "engine/ui/GuiPanel.h"

namespace engine {

/// The GuiPanel of a window: draws with Dear ImGui into the current window, whose origin must be
/// the window's top left. Used by drawUi. Panels lay out in pixels of the 1280 × 720 reference
/// screen; the panel scales positions, sizes and text by the window's fit to it, so a layout made
/// for 1280 × 720 stays inside and readable from 1024 × 600 to 1920 × 1080. A label whose text
/// is wider than its rectangle shrinks its text to fit rather than wrapping onto the row below.
class ImGuiPanel : public GuiPanel {
public:
  explicit ImGuiPanel(glm::vec2 screenSize);
  ~ImGuiPanel() override;
  ImGuiPanel(const ImGuiPanel&) = delete;
  ImGuiPanel& operator=(const ImGuiPanel&) = delete;

  /// The window size in reference pixels.
  glm::vec2 screenSize() const override { return m_screenSize / m_scale; }
  void label(const ScreenRect& rect, std::string_view text) override;
  bool button(const ScreenRect& rect, std::string_view text) override;
  void box(const ScreenRect& rect, std::string_view text) override;
  float horizontalSlider(const ScreenRect& rect, float value, float minValue, float maxValue) override;
  bool toggle(const ScreenRect& rect, bool value, std::string_view text) override;
  void scrollText(const ScreenRect& rect, std::string_view text, glm::vec2& scroll) override;

private:
  ScreenRect scaled(const ScreenRect& rect) const;

  glm::vec2 m_screenSize;
  float m_scale;
};

}  // namespace engine

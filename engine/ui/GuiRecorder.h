#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/GuiPanel.h"

namespace engine {

/// A GuiPanel without a window, for headless runs and tests: it records what the panels drew in
/// the last pass and answers buttons, toggles and sliders from queued user actions.
class GuiRecorder : public GuiPanel {
public:
  enum class Kind { Label, Button, Box, Slider, Toggle, ScrollText };
  struct Item {
    Kind kind;
    ScreenRect rect;
    std::string text;
    float value = 0.0f;  // slider value, toggle state (0 or 1)
  };

  explicit GuiRecorder(glm::vec2 screenSize = {1280.0f, 720.0f}) : m_screenSize(screenSize) {}

  /// Starts a pass: forgets what was drawn. runGui(scene, recorder) after this records one frame.
  void beginPass() { m_items.clear(); }
  const std::vector<Item>& items() const { return m_items; }
  /// The first item of the last pass with this text (labels, buttons, boxes...), or nullptr.
  const Item* find(std::string_view text) const;

  /// The next button (or toggle) drawn with this text answers as clicked, once.
  void click(std::string text) { m_clicks.push_back(std::move(text)); }
  /// The next slider drawn at `rect` returns `value`, once.
  void drag(const ScreenRect& rect, float value) { m_drags.push_back({rect, value}); }

  glm::vec2 screenSize() const override { return m_screenSize; }
  void label(const ScreenRect& rect, std::string_view text) override;
  bool button(const ScreenRect& rect, std::string_view text) override;
  void box(const ScreenRect& rect, std::string_view text) override;
  float horizontalSlider(const ScreenRect& rect, float value, float minValue, float maxValue) override;
  bool toggle(const ScreenRect& rect, bool value, std::string_view text) override;
  void scrollText(const ScreenRect& rect, std::string_view text, glm::vec2& scroll) override;

private:
  bool takeClick(std::string_view text);

  glm::vec2 m_screenSize;
  std::vector<Item> m_items;
  std::deque<std::string> m_clicks;
  std::vector<std::pair<ScreenRect, float>> m_drags;
};

}  // namespace engine

#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class Scene;

/// Immediate-mode drawing for code that lays out labels and buttons every frame at fixed places
/// (readouts, tuning and debug panels). Rectangles are in screen pixels, origin top left,
/// unscaled by the window size. Calls made in one frame are drawn that frame only.
class GuiPanel {
public:
  virtual ~GuiPanel() = default;

  /// The window size in pixels.
  virtual glm::vec2 screenSize() const = 0;
  /// A text in `rect`, top left aligned, wrapped at its width and cut off at its bottom.
  virtual void label(const ScreenRect& rect, std::string_view text) = 0;
  /// A button; true in the frame in which a press that began on it was released over it.
  virtual bool button(const ScreenRect& rect, std::string_view text) = 0;
  /// A framed, filled area with a title centred at its top.
  virtual void box(const ScreenRect& rect, std::string_view text) = 0;
  /// A horizontal slider between `minValue` and `maxValue`; returns the value after this frame's
  /// dragging (the caller keeps it).
  virtual float horizontalSlider(const ScreenRect& rect, float value, float minValue, float maxValue) = 0;
  /// A check box with a caption; returns the state after this frame's click.
  virtual bool toggle(const ScreenRect& rect, bool value, std::string_view text) = 0;
  /// `text` in a scrolled view of `rect`; `scroll` (pixels) is the caller's and is kept.
  virtual void scrollText(const ScreenRect& rect, std::string_view text, glm::vec2& scroll) = 0;
};

/// A behaviour that draws immediate-mode panels: onGui runs once per drawn frame (after the
/// retained widgets, so panels lie on top), and in headless runs whenever runGui is called.
class GuiBehaviour : public Behaviour {
public:
  virtual void onGui(GuiPanel& gui) = 0;

protected:
  GuiBehaviour() = default;
  GuiBehaviour(const GuiBehaviour&) = default;
};

/// Calls onGui of every enabled GuiBehaviour of the scene's active objects, in hierarchy order.
void runGui(Scene& scene, GuiPanel& gui);

}  // namespace engine

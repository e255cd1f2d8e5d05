#pragma once

#include <string>
#include <string_view>

#include "engine/core/ObjectHandle.h"
#include <glm/vec2.hpp>

#include "engine/ui/ScreenRect.h"

namespace engine {
class GameObject;
class UiPainter;
}  // namespace engine

// The small steps the race classes take on interface objects, each skipped when the object is
// missing so that a scene without one of the windows still races.
namespace race {

/// Plays a window state ("MainWindowToBottom", "WindowToTop", "WindowToBottom") on its UiWindow.
void playWindow(engine::GameObject* window, std::string_view state);
void playWindow(const engine::ObjectHandle& window, std::string_view state);
/// Activates or deactivates the object.
void setShown(const engine::ObjectHandle& object, bool shown);
/// Sets the text of its UiText, and its font size when one is given (reference pixels).
void setUiText(const engine::ObjectHandle& object, const std::string& text, int fontSize = 0);
void setUiFontSize(const engine::ObjectHandle& object, int fontSize);
/// The square of the 2D compass: side screen height / 1.5 + 0.01, centred.
engine::ScreenRect compassRect(glm::vec2 screenSize);
/// The race compass: a ring filling `rect` with an arrow on it, turned `degrees` clockwise from
/// pointing right; a named texture, when the window loop knows it, is drawn under it.
void drawCompassDial(engine::UiPainter& painter, const engine::ScreenRect& rect, float degrees,
                     std::string_view texture);

}  // namespace race

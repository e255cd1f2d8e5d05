#pragma once

#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

namespace engine {

/// A widget's place in reference pixels of the 1280 × 720 canvas, from its parent's top-left corner.
struct Box {
  float x, y, w, h;
};

/// Widgets made in code for screens built by the game (menus, the HUD): one call per widget, in
/// the game's look. Names are the objects' names, so scenarios and tests find them.

/// The interface's three text sizes and its colours, the same on every screen.
namespace look {
inline constexpr int kBody = 16;
inline constexpr int kButton = 20;
inline constexpr int kTitle = 34;
inline constexpr int kGameTitle = 48;
inline constexpr glm::vec4 kPlate{0.05f, 0.07f, 0.1f, 0.82f};
inline constexpr glm::vec4 kButtonFill{0.16f, 0.2f, 0.27f, 0.95f};
inline constexpr glm::vec4 kAccent{1.0f, 0.72f, 0.18f, 1.0f};
inline constexpr glm::vec4 kText{0.94f, 0.95f, 0.97f, 1.0f};
inline constexpr glm::vec4 kDim{0.7f, 0.74f, 0.8f, 1.0f};
}  // namespace look

/// An object with a rectangle at `box` under `parent` (the canvas when null).
GameObject& uiObject(Scene& scene, GameObject* parent, const std::string& name, Box box);
/// A window: a dark plate with a slide animation, hidden unless `shown`.
GameObject& window(Scene& scene, GameObject* parent, const std::string& name, Box box,
                           bool shown = false);
UiText& label(Scene& scene, GameObject& parent, const std::string& name, Box box,
                      const std::string& text, int fontSize = look::kBody,
                      UiAlignment alignment = UiAlignment::Left);
UiButton& button(Scene& scene, GameObject& parent, const std::string& name, Box box,
                         const std::string& text, std::function<void()> onClick);
UiSlider& slider(Scene& scene, GameObject& parent, const std::string& name, Box box,
                         float minValue, float maxValue, bool wholeNumbers, std::function<void(float)> onChange);
UiToggle& toggle(Scene& scene, GameObject& parent, const std::string& name, Box box,
                         const std::string& text, std::function<void(bool)> onChange);

/// Shows or hides a window built by window() with its slide.
void showWindow(GameObject* window, bool shown);
/// Whether a window is shown or on its way in.
bool isShown(const GameObject* window);

}  // namespace engine

#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

/// Up, down, left or right on the screen, for focus navigation.
enum class UiDirection { Up, Down, Left, Right };

/// An interactive widget (button, slider, toggle): it can be the selected widget of the
/// controller and keyboard focus (UiFocus), and shows its state by a tint: it draws a background
/// of `color` tinted so unless its object has a UiImage, which it tints instead, and a frame of
/// `selectedColor` round itself while it is selected.
class UiSelectable : public UiGraphic {
public:
  /// Whether presses, clicks, value changes from the user and focus reach it.
  bool interactable = true;
  /// [r, g, b, a] of the background drawn when the object has no UiImage.
  glm::vec4 color{0.22f, 0.24f, 0.30f, 0.92f};
  /// Tints [r, g, b, a] multiplied into the background or image: idle, pointer held on it, not
  /// interactable.
  glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// [r, g, b, a] of the frame round the selected widget.
  glm::vec4 selectedColor{1.0f, 0.82f, 0.2f, 1.0f};

  /// Can take the focus now: interactable, enabled and on an active object.
  bool canSelect() const { return interactable && isActiveAndEnabled(); }
  /// Whether it is the selected widget of its scene.
  bool isSelected() const;
  /// Makes this the selected widget (message operation "Select").
  void select();
  /// The tint of the current state.
  glm::vec4 stateColor() const;

  /// What the submit input does to the selected widget (a button is pressed).
  virtual void submit() {}
  /// What a navigation input does to the selected widget before the focus moves; true when the
  /// widget used it (a horizontal slider takes left and right).
  virtual bool navigate(UiDirection direction) {
    (void)direction;
    return false;
  }

  void draw(UiPainter& painter) override;
  bool takesPointer() const override { return true; }
  /// Pressing selects the widget.
  void pointerDown() override;
  /// Hovered widgets wear the focus frame, so the mouse and the keyboard show the same thing.
  void pointerHover() override { m_hovered = canSelect(); }
  /// Shows the pressed tint in this frame.
  void pointerHeld(glm::vec2 point, const ScreenRect& rect) override;

  /// Registers the settings shared by every selectable on the class T.
  template <class T>
  static void describeSelectable(ClassBuilder<T>& c) {
    c.field("interactable", static_cast<bool T::*>(&UiSelectable::interactable))
        .field("color", static_cast<glm::vec4 T::*>(&UiSelectable::color))
        .field("normalColor", static_cast<glm::vec4 T::*>(&UiSelectable::normalColor))
        .field("pressedColor", static_cast<glm::vec4 T::*>(&UiSelectable::pressedColor))
        .field("disabledColor", static_cast<glm::vec4 T::*>(&UiSelectable::disabledColor))
        .field("selectedColor", static_cast<glm::vec4 T::*>(&UiSelectable::selectedColor));
    c.op("Select", &UiSelectable::select);
  }

protected:
  UiSelectable() = default;
  UiSelectable(const UiSelectable& other) = default;
  void onDisable() override;

  /// The name used in log lines: "ClassName on \"object\"".
  std::string describeSelf() const;

  bool m_held = false;  // the pointer is held on it in the frame being drawn
  bool m_hovered = false;  // the pointer is over it in the frame being drawn
};

}  // namespace engine

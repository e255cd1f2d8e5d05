#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

/// The place of an older flat screen element: its object's position x and y are a point of the
/// window as fractions (0,0 bottom left, 1,1 top right; z is ignored) and the element lies at a
/// fixed offset in screen pixels from that point, y upwards, unscaled by the window size.
/// The screen rectangle (top-left origin) of a pixel inset (x, y, width, height) at `anchor`.
ScreenRect screenRectOfInset(glm::vec2 anchor, glm::vec4 pixelInset, glm::vec2 screenSize);

/// An older flat screen texture (a colour when the texture is unknown) at its object's screen
/// point, shifted and sized by `pixelInset`. A press that goes down on it fires pressedDown; one
/// that also ends on it fires clicked (press()/click() do the same from code).
class UiScreenTexture : public UiGraphic {
public:
  static void describe(ClassBuilder<UiScreenTexture>& c);

  std::string texture;
  /// [r, g, b, a] multiplied into the texture, each 0..1.
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  /// x, y, width, height in screen pixels from the object's screen point, y upwards.
  glm::vec4 pixelInset{0.0f, 0.0f, 64.0f, 64.0f};
  /// Takes presses (so that what lies beneath gets none).
  bool raycastTarget = true;

  UiEvent<> pressedDown;
  UiEvent<> clicked;

  /// Whether `point` (screen pixels, top-left origin) lies on the texture.
  bool hitTest(glm::vec2 point, glm::vec2 screenSize) const;
  /// From code: the press going down, then the click.
  void press();
  void click() { clicked.invokeListeners(); }

  bool screenRect(glm::vec2 screenSize, ScreenRect& out) const override;
  void draw(UiPainter& painter) override;
  bool takesPointer() const override { return raycastTarget; }
  void pointerDown() override { pressedDown.invokeListeners(); }
  void pointerClick() override { click(); }
};

}  // namespace engine

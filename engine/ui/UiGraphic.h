#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class UiPainter;

/// A behaviour that draws on the screen and may take pointer presses. drawUi draws the graphics
/// of active objects in hierarchy order (parents before children, roots in creation order, the
/// behaviours of one object in the order added), so later ones lie on top; pointer presses go to
/// the topmost graphic under the pointer that takes them.
class UiGraphic : public Behaviour {
public:
  /// The screen rectangle in pixels on a window of `screenSize` pixels: by default its object's
  /// UiRect; false when it has none.
  virtual bool screenRect(glm::vec2 screenSize, ScreenRect& out) const;
  /// Draws this graphic; called once per drawn frame.
  virtual void draw(UiPainter& painter) = 0;

  /// Drawn after every graphic that is not (a full-screen fade over windows made later).
  virtual bool drawsOnTop() const { return false; }
  /// Takes pointer presses, so that graphics beneath it get none.
  virtual bool takesPointer() const { return false; }
  /// The pointer went down on this graphic.
  virtual void pointerDown() {}
  /// The pointer is over this graphic in the frame being drawn (and no graphic above takes it).
  virtual void pointerHover() {}
  /// The pointer is held after going down on this graphic, now at `point` (screen pixels);
  /// `rect` is this graphic's screen rectangle.
  virtual void pointerHeld(glm::vec2 point, const ScreenRect& rect) {
    (void)point;
    (void)rect;
  }
  /// A press that began on this graphic was released over it.
  virtual void pointerClick() {}

protected:
  UiGraphic() = default;
  UiGraphic(const UiGraphic&) = default;
};

}  // namespace engine

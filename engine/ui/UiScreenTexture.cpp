/*
 * Draws a texture at a pixel inset from a point of the window and reports presses on it. Drawing
 * and hit testing share screenRect, so the area that reacts is the area painted.
 */
#include "engine/ui/UiScreenTexture.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

ScreenRect screenRectOfInset(glm::vec2 anchor, glm::vec4 pixelInset, glm::vec2 screenSize) {
  // The inset is measured upwards from the bottom of the window; screen rectangles downwards.
  const float left = anchor.x * screenSize.x + pixelInset.x;
  const float bottom = anchor.y * screenSize.y + pixelInset.y;
  // The top edge lies the inset's height above its bottom: anchor y 0, inset y 10 and height 64 on
  // a 720 pixel high window give 720 - 74 = 646.
  return {left, screenSize.y - (bottom + pixelInset.w), pixelInset.z, pixelInset.w};
}

void UiScreenTexture::describe(ClassBuilder<UiScreenTexture>& c) {
  c.field("texture", &UiScreenTexture::texture)
      .field("color", &UiScreenTexture::color)
      .field("pixelInset", &UiScreenTexture::pixelInset)
      .field("raycastTarget", &UiScreenTexture::raycastTarget);
}

bool UiScreenTexture::screenRect(glm::vec2 screenSize, ScreenRect& out) const {
  const glm::vec3 p = transform().position();
  out = screenRectOfInset({p.x, p.y}, pixelInset, screenSize);
  return true;
}

bool UiScreenTexture::hitTest(glm::vec2 point, glm::vec2 screenSize) const {
  ScreenRect rect;
  return screenRect(screenSize, rect) && rect.contains(point);
}

void UiScreenTexture::press() {
  pressedDown.invokeListeners();
  click();
}

void UiScreenTexture::draw(UiPainter& painter) {
  ScreenRect rect;
  if (screenRect(painter.screenSize(), rect)) painter.image(rect, texture, color);
}

}  // namespace engine

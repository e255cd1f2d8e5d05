/*
 * Places a text at a point of the window given by its object's position and paints it there. draw
 * takes its rectangle from screenRect, which measures the text anew on each call.
 */
#include "engine/ui/UiScreenText.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void UiScreenText::describe(ClassBuilder<UiScreenText>& c) {
  c.field("text", &UiScreenText::text)
      .field("fontSize", &UiScreenText::fontSize)
      .field("color", &UiScreenText::color)
      .field("pixelOffset", &UiScreenText::pixelOffset)
      .field("anchor", &UiScreenText::anchor);
  c.op("SetText", &UiScreenText::setText);
}

bool UiScreenText::screenRect(glm::vec2 screenSize, ScreenRect& out) const {
  const glm::vec3 p = transform().position();
  // Position y counts upwards and the rectangle downwards: y 0.25 with offset 10 on an 800 pixel
  // high window gives 800 - 210 = 590.
  const glm::vec2 point{p.x * screenSize.x + pixelOffset.x, screenSize.y - (p.y * screenSize.y + pixelOffset.y)};
  const glm::vec2 size = measureText(text, static_cast<float>(fontSize));
  // Placing the text's box in an empty rectangle at the point puts the anchor there.
  const glm::vec2 corner = alignIn({point.x, point.y, 0.0f, 0.0f}, size, anchor);
  out = {corner.x, corner.y, size.x, size.y};
  return true;
}

void UiScreenText::draw(UiPainter& painter) {
  ScreenRect rect;
  if (screenRect(painter.screenSize(), rect))
    painter.text(rect, text, static_cast<float>(fontSize), color, UiAlignment::TopLeft);
}

}  // namespace engine

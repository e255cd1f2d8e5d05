/*
 * Draws a text inside its object's rectangle, its font size multiplied by the painter's scale so
 * that it grows with the canvas; without a rectangle nothing is drawn.
 */
#include "engine/ui/UiText.h"

#include "engine/ui/UiPainter.h"

namespace engine {

void UiText::describe(ClassBuilder<UiText>& c) {
  c.field("text", &UiText::text)
      .field("fontSize", &UiText::fontSize)
      .field("color", &UiText::color)
      .field("alignment", &UiText::alignment);
  c.op("SetText", &UiText::setText).op("SetFontSize", &UiText::setFontSize);
}

void UiText::draw(UiPainter& painter) {
  ScreenRect rect;
  if (!screenRect(painter.screenSize(), rect)) return;
  painter.text(rect, text, static_cast<float>(fontSize) * painter.scale(), color, alignment);
}

}  // namespace engine

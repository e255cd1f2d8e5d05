/*
 * Works out the rectangle and tint afresh on each draw, then hands both to the painter.
 */
#include "engine/ui/UiImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

void UiImage::describe(ClassBuilder<UiImage>& c) {
  c.field("color", &UiImage::color).field("texture", &UiImage::texture).field("raycastTarget", &UiImage::raycastTarget);
  c.field("onTop", &UiImage::onTop);
}

void UiImage::draw(UiPainter& painter) {
  ScreenRect rect;
  if (!screenRect(painter.screenSize(), rect)) return;
  glm::vec4 tint = color;
  // The colours multiply per channel, alpha included: 0.5 here and 0.5 from the state give 0.25.
  if (const UiSelectable* selectable = gameObject().getComponent<UiSelectable>()) tint *= selectable->stateColor();
  painter.image(rect, texture, tint);
}

}  // namespace engine

/*
 * Routes pointer, submit and "Press" input through press, which checks canSelect before click runs
 * the listeners and then the bindings.
 */
#include "engine/ui/UiButton.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void UiButton::describe(ClassBuilder<UiButton>& c) {
  describeSelectable(c);
  c.field("onClick", &UiButton::onClick)
      .field("text", &UiButton::text)
      .field("fontSize", &UiButton::fontSize)
      .field("textColor", &UiButton::textColor);
  c.op("Press", &UiButton::pressOperation);
}

bool UiButton::press() {
  if (!canSelect()) return false;
  click();
  return true;
}

void UiButton::click() {
  clicked.invokeListeners();
  // A click carries no value, so the bindings receive an empty one.
  callBindings(onClick, std::monostate{}, describeSelf() + " onClick", scene().log());
}

void UiButton::draw(UiPainter& painter) {
  ScreenRect rect;
  if (!screenRect(painter.screenSize(), rect)) return;
  UiSelectable::draw(painter);
  // Drawn after the base so the caption lies on top; size 16 at scale 1.5 gives 24 pixels.
  painter.text(rect, text, static_cast<float>(fontSize) * painter.scale(), textColor * stateColor(), UiAlignment::Center);
}

}  // namespace engine

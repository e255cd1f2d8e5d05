/*
 * Flips an on/off state and paints it as a box with a caption. Clicks, submits and the Toggle
 * operation pass through toggle, which needs canSelect; setIsOn has no such check, so code can
 * change a disabled toggle.
 */
#include "engine/ui/UiToggle.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void UiToggle::describe(ClassBuilder<UiToggle>& c) {
  describeSelectable(c);
  c.field("isOn", &UiToggle::isOn)
      .field("onValueChanged", &UiToggle::onValueChanged)
      .field("text", &UiToggle::text)
      .field("fontSize", &UiToggle::fontSize)
      .field("checkColor", &UiToggle::checkColor);
  c.op("SetIsOn", &UiToggle::setIsOn).op("Toggle", &UiToggle::toggleOperation);
}

void UiToggle::setIsOn(bool on) {
  // An unchanged state stops here, so a listener that sets the same state again starts no second
  // round.
  if (on == isOn) return;
  isOn = on;
  valueChanged.invokeListeners(isOn);
  callBindings(onValueChanged, isOn, describeSelf() + " onValueChanged", scene().log());
}

bool UiToggle::toggle() {
  if (!canSelect()) return false;
  setIsOn(!isOn);
  return true;
}

void UiToggle::draw(UiPainter& painter) {
  ScreenRect rect;
  if (!screenRect(painter.screenSize(), rect)) return;
  // Taken before UiSelectable::draw clears the held flag, so box, check and caption share the
  // pressed tint.
  const glm::vec4 tint = stateColor();
  // The box is square at the left end; the caption takes the rest.
  const float side = std::min(rect.width, rect.height);
  const ScreenRect box{rect.x, rect.y + (rect.height - side) * 0.5f, side, side};
  UiSelectable::draw(painter);
  painter.frame(box, checkColor * tint, std::max(1.0f, painter.scale()));
  if (isOn) {
    const float inset = side * 0.25f;
    painter.fill({box.x + inset, box.y + inset, side - 2.0f * inset, side - 2.0f * inset}, checkColor * tint);
  }
  // For a 160 by 30 rectangle the box is 30 wide and the caption starts at 37.5, leaving 122.5.
  const ScreenRect caption{rect.x + side * 1.25f, rect.y, rect.width - side * 1.25f, rect.height};
  painter.text(caption, text, static_cast<float>(fontSize) * painter.scale(), glm::vec4(1.0f) * tint, UiAlignment::Left);
}

}  // namespace engine

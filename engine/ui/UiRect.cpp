/*
 * Lays out rectangles in canvas units, resolving each against its nearest ancestor that has a
 * UiRect, and multiplies by the canvas scale only at the end. Nested rectangles are therefore
 * scaled once, however deep they sit.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

float UiCanvas::scale(glm::vec2 screenSize) {
  // The smaller ratio keeps the whole reference area visible: a window 2 times as wide and 1.5
  // times as high scales by 1.5.
  const float s = std::min(screenSize.x / kReferenceSize.x, screenSize.y / kReferenceSize.y);
  // A window being minimised reports 0 pixels; keep the layout finite.
  return s > 0.0f ? s : 1.0f;
}

glm::vec2 UiCanvas::size(glm::vec2 screenSize) { return screenSize / scale(screenSize); }

void UiRect::describe(ClassBuilder<UiRect>& c) {
  c.field("anchorMin", &UiRect::anchorMin)
      .field("anchorMax", &UiRect::anchorMax)
      .field("pivot", &UiRect::pivot)
      .field("anchoredPosition", &UiRect::anchoredPosition)
      .field("sizeDelta", &UiRect::sizeDelta);
}

ScreenRect UiRect::referenceRect(glm::vec2 screenSize) const {
  const glm::vec2 canvas = UiCanvas::size(screenSize);
  ScreenRect parent{0.0f, 0.0f, canvas.x, canvas.y};
  // Ancestors without a UiRect are skipped; with none found, the parent is the whole canvas.
  for (const GameObject* o = gameObject().parent(); o; o = o->parent())
    if (const UiRect* r = o->getComponent<UiRect>()) {
      parent = r->referenceRect(screenSize);
      break;
    }
  const glm::vec2 a0 = parent.min() + anchorMin * parent.size();
  const glm::vec2 a1 = parent.min() + anchorMax * parent.size();
  // With equal anchors the size is sizeDelta alone; with spread anchors sizeDelta is added to the
  // span between them.
  const glm::vec2 size = (a1 - a0) + sizeDelta;
  // The animation offset is a fraction of the canvas, not of the parent.
  const glm::vec2 pivotPoint = a0 + (a1 - a0) * pivot + anchoredPosition + m_animationOffset * canvas;
  // In a parent 400 wide at 0, anchors and pivot 0.5, position 10 and sizeDelta 100 put the pivot
  // at 210 and the left edge at 160.
  const glm::vec2 min = pivotPoint - size * pivot;
  return {min.x, min.y, size.x, size.y};
}

ScreenRect UiRect::screenRect(glm::vec2 screenSize) const {
  const ScreenRect r = referenceRect(screenSize);
  const float s = UiCanvas::scale(screenSize);
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

bool widgetScreenRect(const GameObject& object, glm::vec2 screenSize, ScreenRect& out) {
  const UiRect* rect = object.getComponent<UiRect>();
  // Without a UiRect, out is left untouched.
  if (!rect) return false;
  out = rect->screenRect(screenSize);
  return true;
}

}  // namespace engine

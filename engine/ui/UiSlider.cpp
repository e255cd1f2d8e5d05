/*
 * Turns pointer positions and left or right input into a value within a range, and paints it as a
 * filled track with a round handle. User input goes through setValue, which constrains the value,
 * stores it and then notifies; normalizedValue gives draw the share to fill.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void UiSlider::describe(ClassBuilder<UiSlider>& c) {
  describeSelectable(c);
  c.field("minValue", &UiSlider::minValue)
      .field("maxValue", &UiSlider::maxValue)
      .field("wholeNumbers", &UiSlider::wholeNumbers)
      .field("value", &UiSlider::value)
      .field("onValueChanged", &UiSlider::onValueChanged)
      .field("fillColor", &UiSlider::fillColor);
  c.op("SetValue", &UiSlider::setValue);
}

float UiSlider::constrained(float v) const {
  // Ends given the wrong way round still bound the value.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  // NaN compares false with both ends, so the clamp would let it through; it becomes the low end.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (!wholeNumbers) return v;
  // Rounding alone could leave the range: in 0.5..3.5 the value 3.5 rounds to 4 and is clamped
  // back to 3.
  const float wholeLo = std::ceil(lo);
  const float wholeHi = std::floor(hi);
  // A range with no whole number inside keeps the unrounded value.
  return wholeLo <= wholeHi ? std::clamp(std::round(v), wholeLo, wholeHi) : v;
}

void UiSlider::setValueWithoutNotify(float newValue) { value = constrained(newValue); }

void UiSlider::setValue(float newValue) {
  const float next = constrained(newValue);
  // Compared after constraining, so a pointer held still or past an end does not notify in every
  // frame.
  if (next == value) return;
  value = next;
  valueChanged.invokeListeners(value);
  callBindings(onValueChanged, value, describeSelf() + " onValueChanged", scene().log());
}

float UiSlider::normalizedValue() const {
  // Ends given the wrong way round work too: 10 to 0 with value 7.5 gives -2.5 / -10 = 0.25.
  const float span = maxValue - minValue;
  return span == 0.0f ? 0.0f : std::clamp((value - minValue) / span, 0.0f, 1.0f);
}

float UiSlider::keyStep() const { return wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f; }

bool UiSlider::navigate(UiDirection direction) {
  if (direction != UiDirection::Left && direction != UiDirection::Right) return false;
  if (!canSelect()) return false;
  setValue(value + (direction == UiDirection::Right ? keyStep() : -keyStep()));
  return true;
}

void UiSlider::pointerHeld(glm::vec2 point, const ScreenRect& rect) {
  UiSelectable::pointerHeld(point, rect);
  if (!canSelect() || rect.width <= 0.0f) return;
  const float t = std::clamp((point.x - rect.x) / rect.width, 0.0f, 1.0f);
  setValue(minValue + t * (maxValue - minValue));
}

void UiSlider::draw(UiPainter& painter) {
  ScreenRect rect;
  if (!screenRect(painter.screenSize(), rect)) return;
  // Read before the base draw, which clears the held flag the tint depends on.
  const glm::vec4 tint = stateColor();
  UiSelectable::draw(painter);
  // A 30 pixel high slider at scale 1 gets min(10.5, 6) = 6 as track height and side margin, which
  // leaves a handle of 24.
  const float inset = std::min(rect.height * 0.35f, 6.0f * painter.scale());
  const ScreenRect track{rect.x + inset, rect.y + rect.height * 0.5f - inset * 0.5f, rect.width - 2.0f * inset, inset};
  painter.fill({track.x, track.y, track.width * normalizedValue(), track.height}, fillColor * tint);
  const float handle = rect.height - inset;
  const float hx = track.x + track.width * normalizedValue() - handle * 0.5f;
  painter.fill({hx, rect.y + inset * 0.5f, handle, handle}, fillColor * tint, handle * 0.5f);
}

}  // namespace engine

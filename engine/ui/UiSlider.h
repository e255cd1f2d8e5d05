#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

/// A horizontal slider from `minValue` (left) to `maxValue` (right). Every change of `value`
/// through setValue (dragging, left/right while selected, code) keeps it within the range,
/// rounds it to a whole number when `wholeNumbers` is set, and when the value then differs fires
/// valueChanged listeners and the `onValueChanged` bindings with the new value.
class UiSlider : public UiSelectable {
public:
  static void describe(ClassBuilder<UiSlider>& c);

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  float value = 0.0f;
  std::vector<UiBinding> onValueChanged;
  /// [r, g, b, a] of the filled part and the handle.
  glm::vec4 fillColor{0.35f, 0.65f, 1.0f, 1.0f};

  /// C++ listeners of a changed value, given the new value.
  UiEvent<float> valueChanged;

  /// Sets the value as described above (message operation "SetValue").
  void setValue(float newValue);
  /// Sets the value (clamped and rounded the same way) without telling anyone.
  void setValueWithoutNotify(float newValue);
  /// `value` between the ends as 0..1 (0 for an empty range).
  float normalizedValue() const;
  /// The step that left and right move it by: 1 with whole numbers, else a tenth of the range.
  float keyStep() const;

  bool navigate(UiDirection direction) override;
  void pointerHeld(glm::vec2 point, const ScreenRect& rect) override;
  void draw(UiPainter& painter) override;

private:
  float constrained(float v) const;
};

}  // namespace engine

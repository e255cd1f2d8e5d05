#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class Thumbstick;

/// Draws the on-screen stick of its object's Thumbstick: a base ring round the stick's range and
/// a knob at its deflection, each white with a dark edge so that it reads over sky and grass
/// alike. Sized by the screen height, as the stick's range is. Takes no presses itself.
class UiThumbstick : public UiGraphic {
public:
  static void describe(ClassBuilder<UiThumbstick>&) {}

  /// The base's centre in screen pixels (top-left origin) and its radius, on a screen of
  /// `screenSize` pixels; false without a Thumbstick on the object.
  bool base(glm::vec2 screenSize, glm::vec2& centre, float& radius) const;
  /// The knob's centre in screen pixels (top-left origin) for the stick's current deflection.
  glm::vec2 knobCentre(glm::vec2 screenSize) const;
  /// The knob's radius as a share of the base's.
  static constexpr float kKnobShare = 0.42f;

  bool screenRect(glm::vec2 screenSize, ScreenRect& out) const override;
  void draw(UiPainter& painter) override;

private:
  const Thumbstick* stick() const;
};

}  // namespace engine

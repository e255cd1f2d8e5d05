#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

class InputState;

/// An on-screen stick: a touch (or the mouse, as a touch) that begins inside `area` is followed
/// until it lifts; the stick publishes its deflection from the centre of `area` as the two named
/// virtual axes, each in [-1, 1] (+x right, +y up), clamped to the circle of `radius`. With no
/// touch, or while the behaviour is disabled, both axes read 0. Several sticks can be held at
/// once, each following the touch that began on it.
class Thumbstick : public Behaviour {
public:
  static void describe(ClassBuilder<Thumbstick>& c);

  /// Name of the virtual axis that gets the horizontal deflection.
  std::string horizontalAxis = "Horizontal";
  /// Name of the virtual axis that gets the vertical deflection.
  std::string verticalAxis = "Vertical";
  /// Where a touch may begin: x, y of the bottom-left corner, width, height, all in fractions of
  /// the screen's width and height; the rest position is its centre.
  glm::vec4 area{0.0f, 0.0f, 0.5f, 0.5f};
  /// Movement range, in fractions of the screen height (so the stick stays round).
  float radius = 0.1f;
  /// Deflections below this fraction of the range read 0; the rest is rescaled to [0, 1].
  float deadZone = 0.0f;

  /// The published deflection (state, for probes and for drawing the knob).
  glm::vec2 value{0.0f};

  /// The rest position (pixels, origin bottom-left) and the range in pixels on a screen of
  /// `screenSize` pixels.
  glm::vec2 centrePixels(glm::vec2 screenSize) const;
  float radiusPixels(glm::vec2 screenSize) const;

protected:
  void onFrame() override;
  void onDisable() override;

private:
  void publish(InputState& input, glm::vec2 deflection);
  bool contains(const InputState& input, glm::vec2 pixel) const;

  std::optional<int> m_touchId;
};

}  // namespace engine

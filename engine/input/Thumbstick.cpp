#include "engine/input/Thumbstick.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"

namespace engine {

void Thumbstick::describe(ClassBuilder<Thumbstick>& c) {
  c.field("horizontalAxis", &Thumbstick::horizontalAxis)
      .field("verticalAxis", &Thumbstick::verticalAxis)
      .field("area", &Thumbstick::area)
      .field("radius", &Thumbstick::radius)
      .field("deadZone", &Thumbstick::deadZone)
      .field("value", &Thumbstick::value);
}

glm::vec2 Thumbstick::centrePixels(glm::vec2 screenSize) const {
  return (glm::vec2(area.x, area.y) + 0.5f * glm::vec2(area.z, area.w)) * screenSize;
}

float Thumbstick::radiusPixels(glm::vec2 screenSize) const { return std::max(radius * screenSize.y, 1.0f); }

bool Thumbstick::contains(const InputState& input, glm::vec2 pixel) const {
  const glm::vec2 p = pixel / glm::vec2(input.screenSize());
  return p.x >= area.x && p.x <= area.x + area.z && p.y >= area.y && p.y <= area.y + area.w;
}

void Thumbstick::onFrame() {
  InputState* input = scene().service<InputState>();
  if (!input) return;
  const std::vector<Touch> touches = input->touchesWithMouse();
  const auto held = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return m_touchId == t.id; });
  if (held == touches.end() || !isTouching(held->phase)) m_touchId.reset();
  if (!m_touchId) {
    // Claim a touch that starts on the stick; the other sticks claim theirs from the same list.
    for (const Touch& t : touches) {
      if (t.phase == TouchPhase::Began && contains(*input, t.position)) {
        m_touchId = t.id;
        break;
      }
    }
  }
  glm::vec2 deflection(0.0f);
  if (m_touchId) {
    const Touch& t = *std::find_if(touches.begin(), touches.end(), [&](const Touch& c) { return c.id == *m_touchId; });
    const glm::vec2 screen(input->screenSize());
    deflection = (t.position - centrePixels(screen)) / radiusPixels(screen);
  }
  publish(*input, deflection);
}

void Thumbstick::onDisable() {
  m_touchId.reset();
  if (InputState* input = scene().service<InputState>()) publish(*input, glm::vec2(0.0f));
}

void Thumbstick::publish(InputState& input, glm::vec2 deflection) {
  const float length = glm::length(deflection);
  if (length > 1.0f) deflection /= length;
  // Radial dead zone, rescaled so the value grows from 0 at its edge to 1 at full range.
  const float clamped = std::min(length, 1.0f);
  // With deadZone 0.2 a length of 0.6 is scaled by 0.4 / (0.8 * 0.6) and becomes 0.5. A length of
  // 0 ends in the first branch, so the division never sees it.
  if (clamped <= deadZone)
    deflection = glm::vec2(0.0f);
  else if (deadZone > 0.0f)
    deflection *= (clamped - deadZone) / ((1.0f - deadZone) * clamped);
  value = deflection;
  input.setAxis(horizontalAxis, value.x);
  input.setAxis(verticalAxis, value.y);
}

}  // namespace engine

#include "engine/ui/UiThumbstick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Thumbstick.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

constexpr glm::vec4 kLight{1.0f, 1.0f, 1.0f, 0.85f};
constexpr glm::vec4 kEdge{0.05f, 0.06f, 0.08f, 0.75f};
constexpr glm::vec4 kBaseFill{0.05f, 0.06f, 0.08f, 0.28f};

}  // namespace

const Thumbstick* UiThumbstick::stick() const { return gameObject().getComponent<Thumbstick>(); }

bool UiThumbstick::base(glm::vec2 screenSize, glm::vec2& centre, float& radius) const {
  const Thumbstick* s = stick();
  if (!s) return false;
  const glm::vec2 c = s->centrePixels(screenSize);
  centre = {c.x, screenSize.y - c.y};
  radius = s->radiusPixels(screenSize);
  return true;
}

glm::vec2 UiThumbstick::knobCentre(glm::vec2 screenSize) const {
  glm::vec2 centre(0.0f);
  float radius = 0.0f;
  if (!base(screenSize, centre, radius)) return centre;
  const glm::vec2 value = stick()->value;
  return centre + radius * glm::vec2(value.x, -value.y);
}

bool UiThumbstick::screenRect(glm::vec2 screenSize, ScreenRect& out) const {
  glm::vec2 centre(0.0f);
  float radius = 0.0f;
  if (!base(screenSize, centre, radius)) return false;
  out = {centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius};
  return true;
}

void UiThumbstick::draw(UiPainter& painter) {
  glm::vec2 centre(0.0f);
  float radius = 0.0f;
  if (!base(painter.screenSize(), centre, radius)) return;
  // Line widths grow with the stick so that it reads the same from a small window to a large one.
  const float line = std::max(2.0f, radius * 0.035f);
  painter.disc(centre, radius, kBaseFill);
  painter.ring(centre, radius, kEdge, 3.0f * line);
  painter.ring(centre, radius, kLight, line);
  const glm::vec2 knob = knobCentre(painter.screenSize());
  const float knobRadius = radius * kKnobShare;
  painter.disc(knob, knobRadius + line, kEdge);
  painter.disc(knob, knobRadius, kLight);
}

}  // namespace engine

#include "race/RaceUi.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiWindow.h"

namespace race {

void playWindow(engine::GameObject* window, std::string_view state) {
  if (!window) return;
  if (engine::UiWindow* w = window->getComponent<engine::UiWindow>()) w->play(state);
}

void playWindow(const engine::ObjectHandle& window, std::string_view state) { playWindow(window.get(), state); }

void setShown(const engine::ObjectHandle& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}

void setUiText(const engine::ObjectHandle& object, const std::string& text, int fontSize) {
  engine::GameObject* o = object.get();
  engine::UiText* t = o ? o->getComponent<engine::UiText>() : nullptr;
  if (!t) return;
  t->setText(text);
  // The default of 0 means "keep the present size", so callers can change the text alone.
  if (fontSize > 0) t->setFontSize(fontSize);
}

void setUiFontSize(const engine::ObjectHandle& object, int fontSize) {
  engine::GameObject* o = object.get();
  if (engine::UiText* t = o ? o->getComponent<engine::UiText>() : nullptr) t->setFontSize(fontSize);
}

engine::ScreenRect compassRect(glm::vec2 screenSize) {
  const float side = screenSize.y / 1.5f + 0.01f;
  return {(screenSize.x - side) * 0.5f, (screenSize.y - side) * 0.5f, side, side};
}

void drawCompassDial(engine::UiPainter& painter, const engine::ScreenRect& rect, float degrees,
                     std::string_view texture) {
  if (!texture.empty()) painter.image(rect, texture, glm::vec4(1.0f));
  const glm::vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
  const float radius = rect.width * 0.5f;
  painter.ring(centre, radius, {1.0f, 1.0f, 1.0f, 0.25f}, 2.0f);
  const float a = glm::radians(degrees);
  const glm::vec2 along{std::cos(a), std::sin(a)};
  // A quarter turn from `along`; it spreads the arrow's base, whatever the angle.
  const glm::vec2 across{-along.y, along.x};
  const float size = radius * 0.09f;
  // The arrow straddles the ring: with a radius of 100, size is 9, the tip lies at 105.4 and the
  // base at 91.9, 6.3 to either side.
  const glm::vec2 tip = centre + along * (radius + size * 0.6f);
  const glm::vec2 base = centre + along * (radius - size * 0.9f);
  painter.triangle(tip, base + across * size * 0.7f, base - across * size * 0.7f, {1.0f, 0.55f, 0.05f, 0.95f});
}

}  // namespace race

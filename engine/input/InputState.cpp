#include "engine/input/InputState.h"

namespace engine {

float InputState::axis(std::string_view name) const {
  auto it = m_axes.find(std::string(name));
  return it == m_axes.end() ? 0.0f : it->second;
}

void InputState::setAxis(std::string_view name, float value) { m_axes[std::string(name)] = value; }

const InputState::Press& InputState::state(const PressMap& map, std::string_view name) {
  static const Press kReleased;
  auto it = map.find(std::string(name));
  return it == map.end() ? kReleased : it->second;
}

void InputState::set(PressMap& map, std::string_view name, bool held) {
  Press& p = map[std::string(name)];
  if (held == p.held) return;
  p.held = held;
  // Pressed and released before one frame saw it: both edges stay visible for that frame.
  if (held)
    p.down = true;
  else
    p.up = true;
}

void InputState::endFrame() {
  for (auto& [name, p] : m_buttons) p.down = p.up = false;
  for (auto& [name, p] : m_keys) p.down = p.up = false;
}

}  // namespace engine

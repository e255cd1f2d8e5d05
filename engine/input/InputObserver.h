#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Touch.h"

namespace engine {

/// Hears what the devices feed an InputState, call by call and in their order: what a session
/// recorder needs to feed the same state again. Named axes and buttons set by the game itself (the
/// on-screen sticks, a pilot) are not device input and are not heard.
class InputObserver {
public:
  virtual ~InputObserver() = default;
  virtual void key(std::string_view name, bool held) = 0;
  virtual void controllerAxis(int number, float value) = 0;
  virtual void controllerButton(int number, bool held) = 0;
  virtual void controllerNames(const std::vector<std::string>& names) = 0;
  /// Began, Moved, Ended or Cancelled.
  virtual void touch(int id, TouchPhase phase, glm::vec2 position) = 0;
  virtual void mouse(glm::vec2 position, std::uint32_t buttons) = 0;
  virtual void mouseWheel(float notches) = 0;
  virtual void screenSize(int width, int height) = 0;
};

}  // namespace engine

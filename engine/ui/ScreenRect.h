#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// A rectangle on the screen in pixels, origin at the top left, y growing downwards.
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Inside or on the left/top edge; the right and bottom edges belong to the next rectangle.
  bool contains(glm::vec2 point) const {
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace engine

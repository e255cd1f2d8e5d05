#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// Where a touch is in its life. Began and Ended/Cancelled are seen for one frame only.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen (or the mouse acting as one, see InputState::kMouseTouchId).
struct Touch {
  /// Stable while the finger stays down; a new touch may reuse the id of an ended one.
  int id = 0;
  /// Pixels, origin at the bottom-left corner of the screen, +y up.
  glm::vec2 position{0.0f};
  /// Pixels moved since the previous frame.
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

/// Whether the phase means the finger is still on the screen.
inline bool isTouching(TouchPhase phase) { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }

}  // namespace engine

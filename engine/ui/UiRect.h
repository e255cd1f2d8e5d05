#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

/// The layout space of the retained widgets: a reference resolution that is scaled uniformly to
/// the real window (by the smaller of the two ratios) and widened or heightened to fill it, so
/// widgets anchored to an edge stay on that edge whatever the window's shape.
struct UiCanvas {
  /// The reference resolution in reference pixels.
  static constexpr glm::vec2 kReferenceSize{1280.0f, 720.0f};

  /// Screen pixels per reference pixel for a window of `screenSize` pixels.
  static float scale(glm::vec2 screenSize);
  /// The whole window in reference pixels (at least the reference size in one dimension).
  static glm::vec2 size(glm::vec2 screenSize);
};

/// The rectangle of a widget in reference pixels, origin at the top left, y downwards. It is laid
/// out inside the rectangle of the nearest ancestor that has a UiRect (else the whole canvas):
/// the anchors are points of that rectangle as fractions (0,0 top left, 1,1 bottom right); with
/// both anchors equal the widget has the size `sizeDelta` and its `pivot` (fractions of itself)
/// sits `anchoredPosition` away from the anchor; with anchors apart it stretches between them,
/// `sizeDelta` adding to that span.
class UiRect : public Behaviour {
public:
  static void describe(ClassBuilder<UiRect>& c);

  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  /// Reference pixels from the anchor point to the pivot.
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  /// Reference pixels: the size, or what is added to the span between the anchors.
  glm::vec2 sizeDelta{160.0f, 30.0f};

  /// The rectangle in reference pixels on a window of `screenSize` pixels.
  ScreenRect referenceRect(glm::vec2 screenSize) const;
  /// The rectangle in screen pixels on a window of `screenSize` pixels.
  ScreenRect screenRect(glm::vec2 screenSize) const;

  /// What a window animation adds to the laid-out position, in canvas widths and heights
  /// (0, 1 is one window height down).
  glm::vec2 animationOffset() const { return m_animationOffset; }
  void setAnimationOffset(glm::vec2 offset) { m_animationOffset = offset; }

private:
  glm::vec2 m_animationOffset{0.0f, 0.0f};
};

/// The screen rectangle of the widget on `object` (its UiRect) for a window of `screenSize`
/// pixels; false when the object has no UiRect.
bool widgetScreenRect(const GameObject& object, glm::vec2 screenSize, ScreenRect& out);

}  // namespace engine

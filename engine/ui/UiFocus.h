#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class GameObject;
class Scene;

/// The controller and keyboard focus of one scene: at most one selected widget, moved between
/// interactive widgets by direction and pressed by submit. Works without a window: positions are
/// taken on the window size drawUi saw last (the reference size before any drawing).
class UiFocus {
public:
  /// The focus of `scene` (kept beside it, made on first use).
  static UiFocus& of(Scene& scene);

  /// The selected widget, or nullptr when none is, or when it is gone, inactive or disabled.
  UiSelectable* selected() const;
  /// Selects `widget` (nullptr: none). A widget that cannot be selected (not interactable,
  /// disabled, inactive) leaves the selection as it was and returns false.
  bool select(UiSelectable* widget);
  /// Selects the first selectable widget on `object` (as the "ViewFirstFocus" operations do);
  /// false, and nothing changes, when it has none that can take the focus.
  bool select(GameObject* object);
  void clear() { m_object = {}; }

  /// Moves the focus from the selected widget to the nearest selectable widget whose centre lies
  /// in `direction` (favouring those straight ahead over those off to the side), after offering
  /// the direction to the selected widget itself. Nothing is selected: nothing happens.
  /// Returns whether anything changed.
  bool move(Scene& scene, UiDirection direction);
  /// Passes the submit input to the selected widget (presses a button, flips a toggle).
  void submit();

  /// The window size in pixels that positions are measured on; drawUi sets it every frame.
  glm::vec2 screenSize() const { return m_screenSize; }
  void setScreenSize(glm::vec2 size) { m_screenSize = size; }

private:
  ObjectHandle m_object;
  std::uint32_t m_serial = 0;  // the selected behaviour on m_object
  glm::vec2 m_screenSize = UiCanvas::kReferenceSize;
};

}  // namespace engine

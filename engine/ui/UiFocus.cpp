/*
 * Stores the selection as an object handle plus a behaviour serial and looks the widget up again
 * on each use, so one that was destroyed or disabled in between reads as no selection. Moving and
 * submitting both start from that lookup, and both select overloads pass the same eligibility
 * check.
 */
#include "engine/ui/UiFocus.h"


#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiHierarchy.h"

namespace engine {
namespace {

// Screen y grows downwards, hence the negative y for Up.
glm::vec2 directionVector(UiDirection d) {
  switch (d) {
    case UiDirection::Up: return {0.0f, -1.0f};
    case UiDirection::Down: return {0.0f, 1.0f};
    case UiDirection::Left: return {-1.0f, 0.0f};
    case UiDirection::Right: return {1.0f, 0.0f};
  }
  return {0.0f, 0.0f};
}

}  // namespace

UiFocus& UiFocus::of(Scene& scene) { return scene.extension<UiFocus>(); }

UiSelectable* UiFocus::selected() const {
  const GameObject* object = m_object.get();
  if (!object) return nullptr;
  for (const auto& component : object->components())
    if (component->serial() == m_serial) {
      // The handle identifies only the object; the serial picks out the one behaviour on it.
      auto* widget = dynamic_cast<UiSelectable*>(component.get());
      return widget && widget->canSelect() ? widget : nullptr;
    }
  return nullptr;
}

bool UiFocus::select(UiSelectable* widget) {
  if (!widget) {
    clear();
    return true;
  }
  if (!widget->canSelect()) return false;
  m_object = &widget->gameObject();
  m_serial = widget->serial();
  return true;
}

bool UiFocus::select(GameObject* object) {
  if (!object) return false;
  for (UiSelectable* widget : object->getComponents<UiSelectable>())
    if (select(widget)) return true;
  return false;
}

bool UiFocus::move(Scene& scene, UiDirection direction) {
  UiSelectable* current = selected();
  if (!current) return false;
  // A widget that uses the direction itself ends the move here, and the focus stays put.
  if (current->navigate(direction)) return true;
  ScreenRect from;
  if (!current->screenRect(m_screenSize, from)) return false;
  const glm::vec2 dir = directionVector(direction);
  // Score = how far ahead / squared distance: the nearest candidate wins, and of two at the same
  // distance the one more nearly straight ahead.
  UiSelectable* best = nullptr;
  float bestScore = 0.0f;
  for (UiSelectable* candidate : activeInDrawOrder<UiSelectable>(scene)) {
    if (candidate == current || !candidate->canSelect()) continue;
    ScreenRect to;
    if (!candidate->screenRect(m_screenSize, to)) continue;
    const glm::vec2 delta = to.center() - from.center();
    const float ahead = delta.x * dir.x + delta.y * dir.y;
    // This also drops a candidate with the same centre, so the division below never has a zero
    // divisor.
    if (ahead <= 0.0f) continue;
    // Moving right, a centre at (100, 0) scores 100/10000 = 0.01 and one at (100, 100) scores
    // 100/20000 = 0.005. On equal scores the earlier in drawing order stays.
    const float score = ahead / (delta.x * delta.x + delta.y * delta.y);
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best && select(best);
}

void UiFocus::submit() {
  if (UiSelectable* widget = selected()) widget->submit();
}

}  // namespace engine

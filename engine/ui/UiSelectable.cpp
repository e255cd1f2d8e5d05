/*
 * Turns the pointer state of an interactive widget into a tint and a focus frame. The pointer
 * calls set the held and hovered flags; draw shows them and then clears them, so they must be set
 * again for each frame. Which widget is selected is asked of UiFocus.
 */
#include "engine/ui/UiSelectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/ClassInfo.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPainter.h"

namespace engine {

bool UiSelectable::isSelected() const { return UiFocus::of(scene()).selected() == this; }

void UiSelectable::select() { UiFocus::of(scene()).select(this); }

glm::vec4 UiSelectable::stateColor() const {
  // Not being interactable outranks a held pointer, since pointerHeld sets m_held without
  // checking.
  if (!interactable) return disabledColor;
  return m_held ? pressedColor : normalColor;
}

void UiSelectable::pointerDown() {
  if (canSelect()) select();
}

void UiSelectable::pointerHeld(glm::vec2, const ScreenRect&) { m_held = true; }

void UiSelectable::draw(UiPainter& painter) {
  ScreenRect rect;
  if (!screenRect(painter.screenSize(), rect)) return;
  // With an image on the object the image shows the state; the tint is read from here.
  if (!gameObject().getComponent<UiImage>()) painter.fill(rect, color * stateColor(), 4.0f * painter.scale());
  if (isSelected() || m_hovered) painter.frame(rect, selectedColor, 2.0f * painter.scale(), 4.0f * painter.scale());
  m_held = false;
  m_hovered = false;
}

// Clears the flags without waiting for a draw, so no old press or hover shows after enabling
// again.
void UiSelectable::onDisable() {
  m_held = false;
  m_hovered = false;
}

std::string UiSelectable::describeSelf() const {
  return std::string(classInfo() ? classInfo()->name : "widget") + " on \"" + gameObject().name() + "\"";
}

}  // namespace engine

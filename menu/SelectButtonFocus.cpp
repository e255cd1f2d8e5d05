/*
 * Moves the scene's interface focus to a configured button, on enabling and optionally at start.
 */
#include "menu/SelectButtonFocus.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiFocus.h"

namespace menu {

void SelectButtonFocus::describe(engine::ClassBuilder<SelectButtonFocus>& c) {
  c.field("myButton", &SelectButtonFocus::myButton).field("ifStart", &SelectButtonFocus::ifStart);
}

void SelectButtonFocus::focus() { engine::UiFocus::of(scene()).select(myButton.get()); }

void SelectButtonFocus::onEnable() { focus(); }

// Selects again at start, overriding a focus set since enabling.
void SelectButtonFocus::onStart() {
  if (ifStart) focus();
}

}  // namespace menu

#include "menu/TouchInputButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/UiScreenTexture.h"

namespace menu {

void TouchInputButton::describe(engine::ClassBuilder<TouchInputButton>& c) {
  c.field("button", &TouchInputButton::button).op("Released", &TouchInputButton::Released);
}

void TouchInputButton::onAwake() {
  if (auto* texture = gameObject().getComponent<engine::UiScreenTexture>()) texture->clicked.addListener([this] { Released(); });
}

void TouchInputButton::Released() {
  engine::InputState* input = scene().service<engine::InputState>();
  if (!input || button.empty()) return;
  // Both edges stay visible until the end of the next stepped frame, so its readers see one press.
  input->setButton(button, true);
  input->setButton(button, false);
}

}  // namespace menu

/*
 * Polls the controller state and mirrors it into text labels, which are looked up again by name on
 * each frame. Without an input service the labels keep their last text.
 */
#include "menu/DetectUnknownControllerMappings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/UiText.h"

namespace menu {

namespace {

// Searches direct children only and writes to every match; a missing child or label is skipped
// silently.
void show(engine::GameObject& panel, const std::string& name, const std::string& text) {
  for (engine::GameObject* child : panel.children())
    if (child->name() == name)
      if (auto* label = child->getComponent<engine::UiText>()) label->setText(text);
}

}  // namespace

void DetectUnknownControllerMappings::describe(engine::ClassBuilder<DetectUnknownControllerMappings>&) {}

// There is no dead zone: a drift of 0.01 already reads "positive".
std::string DetectUnknownControllerMappings::axisReading(float value) {
  if (value > 0.0f) return "positive";
  return value < 0.0f ? "negative" : "";
}

std::string DetectUnknownControllerMappings::buttonReading(bool held) { return held ? "pressed" : ""; }

void DetectUnknownControllerMappings::onFrame() {
  const engine::InputState* input = scene().service<engine::InputState>();
  if (!input) return;
  // Axes count from 1 with the limit included, buttons from 0 with it excluded.
  for (int n = 1; n <= engine::InputState::kControllerAxisCount; ++n)
    show(gameObject(), "Axis " + std::to_string(n), axisReading(input->controllerAxis(n)));
  for (int n = 0; n < engine::InputState::kControllerButtonCount; ++n)
    show(gameObject(), "Button " + std::to_string(n), buttonReading(input->controllerButton(n)));
}

}  // namespace menu

/*
 * Flips visibility on the key, then rewrites the label from the scene clock on each frame,
 * clearing it while hidden. The flip comes before the label lookup, so the state changes even
 * without a label.
 */
#include "menu/BatteryFPSCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/UiText.h"

namespace menu {

void BatteryFPSCounter::describe(engine::ClassBuilder<BatteryFPSCounter>& c) { c.field("pShown", &BatteryFPSCounter::pShown); }

void BatteryFPSCounter::onFrame() {
  if (const engine::InputState* input = scene().service<engine::InputState>(); input && input->keyDown("0"))
    pShown = !pShown;
  auto* text = gameObject().getComponent<engine::UiText>();
  if (!text) return;
  const engine::Clock& clock = scene().clock();
  if (!pShown) return text->setText({});
  const float frameTime = clock.unscaledDeltaTime();
  // Excluding a zero frame time keeps the division defined; 0.03 s gives 33.3, cut to "33".
  const bool paused = clock.timeScale() == 0.0f || frameTime <= 0.0f;
  text->setText(paused ? "0" : std::to_string(static_cast<int>(1.0f / frameTime)));
}

}  // namespace menu

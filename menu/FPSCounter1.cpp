/*
 * Collects per-frame rates and writes their mean when the countdown runs out, then starts a new
 * interval. It averages rates, not time: at time scale 1, frames of 10 and 30 ms give (100 + 33.3)
 * / 2, shown as 67.
 */
#include "menu/FPSCounter1.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiText.h"

namespace menu {

void FPSCounter1::describe(engine::ClassBuilder<FPSCounter1>& c) { c.field("updateInterval", &FPSCounter1::updateInterval); }

void FPSCounter1::onStart() {
  if (!gameObject().getComponent<engine::UiText>()) {
    scene().log().warning("FPSCounter1 on \"" + gameObject().name() + "\" needs a text component");
    // onFrame uses the text component without a null check, so it must not run here.
    setEnabled(false);
    return;
  }
  m_timeLeft = updateInterval;
}

void FPSCounter1::onFrame() {
  const engine::Clock& clock = scene().clock();
  const float frameTime = clock.unscaledDeltaTime();
  m_timeLeft -= frameTime;
  if (frameTime > 0.0f) m_accumulated += clock.timeScale() / frameTime;
  ++m_frames;
  if (m_timeLeft > 0.0f) return;
  char text[32];
  std::snprintf(text, sizeof text, "FPS: %.0f", static_cast<double>(m_accumulated / static_cast<float>(m_frames)));
  gameObject().getComponent<engine::UiText>()->setText(text);
  m_timeLeft = updateInterval;
  m_accumulated = 0.0f;
  m_frames = 0;
}

}  // namespace menu

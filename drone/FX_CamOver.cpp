#include "drone/FX_CamOver.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenOverlay.h"

namespace drone {

namespace {

constexpr float kShortestInterval = 1.0f;
constexpr float kLongestInterval = 10.0f;

}  // namespace

void FX_CamOver::describe(engine::ClassBuilder<FX_CamOver>& c) {
  c.field("objDrone", &FX_CamOver::objDrone)
      .field("pTimePomehi", &FX_CamOver::pTimePomehi)
      .op("deltaPomehi", &FX_CamOver::deltaPomehi)
      .op("FxStartPomehiOut", &FX_CamOver::FxStartPomehiOut);
}

void FX_CamOver::onAwake() { m_random.reseed(engine::presentationSeed(scene(), serial())); }

void FX_CamOver::onStart() {
  if (engine::GameObject* drone = scene().find("Drone")) objDrone = drone->handle();
  // A zero-sized inset covers the whole window at any size, also after the window is resized.
  if (auto* overlay = gameObject().getComponent<engine::ScreenOverlay>()) overlay->pixelInset = glm::vec4(0.0f);
  showFlash(false);
}

void FX_CamOver::deltaPomehi(float rate) {
  // A rate of 0 (or one that is not a number) means no interference to speak of: the longest wait.
  const float interval = rate > 0.0f ? 1.0f / rate : (rate < 0.0f ? kShortestInterval : kLongestInterval);
  pTimePomehi = std::clamp(interval, kShortestInterval, kLongestInterval);
}

void FX_CamOver::FxStartPomehiOut() {
  if (m_loop && scene().sequences().isRunning(m_loop)) return;
  m_loop = startSequence(flashLoop());
}

// The overlay is a still image; the main camera's video glitch, on while it shows, is what makes
// the flash flicker like a broken radio link.
void FX_CamOver::showFlash(bool shown) {
  if (auto* overlay = gameObject().getComponent<engine::ScreenOverlay>()) overlay->shown = shown;
  if (const engine::Camera* camera = engine::Camera::main(scene()))
    if (auto* glitch = camera->gameObject().getComponent<engine::VideoGlitch>()) glitch->setEnabled(shown);
}

engine::Sequence FX_CamOver::flashLoop() {
  for (;;) {
    co_await engine::wait(pTimePomehi);
    showFlash(true);
    if (auto* sound = gameObject().getComponent<engine::AudioSource>()) {
      sound->pitch = m_random.range(0.9f, 1.1f);
      sound->play();
    }
    co_await engine::wait(m_random.range(0.25f, 0.5f));
    showFlash(false);
  }
}

}  // namespace drone

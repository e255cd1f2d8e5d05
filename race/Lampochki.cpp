#include "race/Lampochki.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "race/RaceUi.h"

namespace race {

namespace {
constexpr float kDark = 0.05f;     // seconds the lamp is dark in each period
constexpr double kRun = 3.0;       // seconds a blink run lasts
}  // namespace

void Lampochki::describe(engine::ClassBuilder<Lampochki>& c) {
  c.field("lampa_Corp", &Lampochki::lampa_Corp).field("pTimer", &Lampochki::pTimer).field("pDelta", &Lampochki::pDelta);
  c.field("ifAnim", &Lampochki::ifAnim).field("pComplAnim", &Lampochki::pComplAnim);
  c.op("AnimLampochki", &Lampochki::AnimLampochki);
}

void Lampochki::AnimLampochki(float Delta) {
  if (!pComplAnim) return;
  pDelta = Delta;
  ifAnim = true;
  pComplAnim = false;
  startSequence(blinkRun());
}

engine::Sequence Lampochki::blinkRun() {
  co_await engine::wait(kRun);
  ifAnim = false;
  setShown(lampa_Corp, true);
  pComplAnim = true;
}

void Lampochki::onFrame() {
  if (!ifAnim) return;
  pTimer += scene().clock().deltaTime();
  // Dark only inside the short window half-way through each period.
  setShown(lampa_Corp, !(pTimer > pDelta / 2.0f && pTimer < pDelta / 2.0f + kDark));
  if (pTimer > pDelta) pTimer = 0.0f;
}

}  // namespace race

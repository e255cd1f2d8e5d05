/*
 * Keeps a health count, turns hits into pain sounds or death, and mirrors health and ammunition on
 * screen. Hits arrive through ApplyDamage, which lowers hitPoints first, so the cry and the death
 * that follow judge the new value. onStart looks up the gun and measures the bar; onFrame relies
 * on both when it writes to the GUI objects.
 */
#include "combat/FPSPlayer.h"

#include <algorithm>

#include "combat/Gun.h"
#include "combat/HitPoints.h"
#include "combat/RocketLauncher.h"
#include "engine/audio/AudioScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiScreenText.h"
#include "engine/ui/UiScreenTexture.h"

namespace combat {

namespace {

// The body, its shape, its looks and its sounds stay: only what acts stops.
bool keepsWorking(const engine::Behaviour& b) {
  // The casts match derived classes too, so a box collider counts as a collider.
  return dynamic_cast<const engine::Collider*>(&b) || dynamic_cast<const engine::Rigidbody*>(&b) ||
         dynamic_cast<const engine::MeshFilter*>(&b) || dynamic_cast<const engine::MeshRenderer*>(&b) ||
         dynamic_cast<const engine::AudioSource*>(&b);
}

}  // namespace

using P = FPSPlayer;

void FPSPlayer::describe(engine::ClassBuilder<FPSPlayer>& c) {
  c.field("maximumHitPoints", &P::maximumHitPoints).field("hitPoints", &P::hitPoints).field("healthGUI", &P::healthGUI);
  c.field("healthGUIWidth", &P::healthGUIWidth).field("bulletGUI", &P::bulletGUI).field("painLittle", &P::painLittle);
  c.field("painBig", &P::painBig).field("die", &P::die).field("gotHitTimer", &P::gotHitTimer);
  c.field("machineGun", &P::machineGun).field("rocketLauncher", &P::rocketLauncher);
  c.op("ApplyDamage", &P::ApplyDamage);
}

void FPSPlayer::onStart() {
  if (const Gun* gun = gameObject().getComponentInChildren<Gun>(true)) machineGun = gun->gameObject().handle();
  if (const auto* launcher = gameObject().getComponentInChildren<RocketLauncher>(true))
    rocketLauncher = launcher->gameObject().handle();
  // Taken before onFrame first shrinks the bar, since later widths are fractions of this one.
  if (const engine::GameObject* bar = healthGUI.get())
    if (const auto* texture = bar->getComponent<engine::UiScreenTexture>()) healthGUIWidth = texture->pixelInset.z;
}

void FPSPlayer::ApplyDamage(float damage) {
  // takeDamage ignores the dead as well, but without this return they would still cry out. Exactly
  // 0 is alive: 100 points survive a hit of 100, and the next positive hit kills.
  if (hitPoints < 0.0f) return;
  const bool killed = takeDamage(hitPoints, damage, DeadAt::BelowZero);
  cryOut(damage);
  if (killed) dieNow();
}

void FPSPlayer::cryOut(float damage) {
  const double now = scene().clock().time();
  if (now <= gotHitTimer || painLittle.empty() || painBig.empty()) return;
  auto* voice = gameObject().getComponent<engine::AudioSource>();
  if (!voice) return;
  // Health is already reduced here: with a maximum of 100, a hit of 15 from 30 leaves 15, below
  // 20, and plays painBig.
  const std::string& cry = damage > 20.0f || hitPoints < 0.2f * maximumHitPoints ? painBig : painLittle;
  // Heard at full volume whatever the source is set to.
  voice->playOneShot(cry, voice->volume > 0.0f ? 1.0f / voice->volume : 1.0f);
  const engine::AudioClipPtr clip = engine::AudioScene::of(scene()).findClip(cry);
  const float length = clip ? clip->length() : 0.0f;
  // A clip of 1.5 s blocks further cries for 3 to 4.5 s; a clip that is not found counts as length
  // 0 and adds no pause.
  gotHitTimer = float(now) + scene().random().range(2.0f * length, 3.0f * length);
}

void FPSPlayer::dieNow() {
  if (!die.empty()) engine::AudioSource::playClipAtPoint(scene(), die, transform().position());
  // Walks this object and its descendants with a stack; its own components are included, so this
  // behaviour stops too.
  std::vector<engine::GameObject*> open{&gameObject()};
  while (!open.empty()) {
    engine::GameObject* o = open.back();
    open.pop_back();
    for (const auto& b : o->components())
      if (!keepsWorking(*b)) b->setEnabled(false);
    open.insert(open.end(), o->children().begin(), o->children().end());
  }
}

void FPSPlayer::onFrame() {
  // With 25 of 100 points and a full width of 200 the bar becomes 50 wide; the clamp keeps it at 0
  // once health is negative.
  if (engine::GameObject* bar = healthGUI.get())
    if (auto* texture = bar->getComponent<engine::UiScreenTexture>())
      texture->pixelInset.z =
          maximumHitPoints > 0.0f ? std::clamp(hitPoints / maximumHitPoints, 0.0f, 1.0f) * healthGUIWidth : 0.0f;
  const engine::GameObject* gunObject = machineGun.get();
  const Gun* gun = gunObject ? gunObject->getComponent<Gun>() : nullptr;
  if (engine::GameObject* label = bulletGUI.get())
    if (auto* text = label->getComponent<engine::UiScreenText>(); text && gun) text->text = std::to_string(gun->GetBulletsLeft());
}

}  // namespace combat

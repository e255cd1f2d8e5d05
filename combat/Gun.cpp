/*
 * Runs the parts of shooting that do not depend on the kind of gun. Fire works out how many
 * bullets are due and calls the derived shoot() for each, which draws on the ray, hit and effect
 * helpers as it needs and finishes with markShot. That records the frame and enables the
 * behaviour; onFrame hides the flash and disables it again in the first frame without a shot.
 */
#include "combat/Gun.h"

#include "combat/CombatSounds.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/SceneMessages.h"

namespace combat {

bool Gun::isLiving(const std::string& n) {
  return n == "QuadroCycle" || n == "Audience" || n == "Mishen" || n == "my_zomb_tyrant" || n == "my_zombty_anime";
}

void Gun::Fire() {
  if (bulletsLeft <= 0) return;
  const engine::Clock& clock = scene().clock();
  const float now = float(clock.time());
  // After a pause the trigger starts from this frame, not from the last bullet long ago.
  if (nextFireTime < now - fireRate) nextFireTime = now - clock.deltaTime();
  // In a frame of 0.12 s after a pause, with a rate of 0.05, bullets go at -0.12, -0.07 and -0.02
  // relative to now, and the next is due at +0.03.
  while (nextFireTime < now && bulletsLeft > 0) {
    shoot();
    nextFireTime += fireRate;
    if (!(fireRate > 0.0f)) break;  // a rate of 0 would never leave the loop
  }
}

engine::Sequence Gun::Reload() {
  co_await engine::wait(reloadTime);
  if (playsReloadSound() && !soundReload.empty())
    engine::AudioSource::playClipAtPoint(scene(), soundReload, transform().position());
  // The spare is checked after the wait. Rounds still in the clip are replaced, not added to, and
  // without a spare the clip stays as it is.
  if (clips > 0) {
    --clips;
    bulletsLeft = bulletsPerClip;
  }
}

std::optional<engine::RaycastHit> Gun::castBullet() const {
  return engine::raycast(scene(), transform().position(), transform().forward(), range);
}

void Gun::strike(const engine::RaycastHit& hit) const {
  // The push follows the shot, not the surface normal; a hit without a body gets only the message.
  if (hit.rigidbody) hit.rigidbody->addForceAtPosition(transform().forward() * force, hit.point);
  foundation::send(*hit.object, "ApplyDamage", damage, foundation::Scope::Upwards, foundation::Receiver::Optional);
}

void Gun::playShotEffects() const {
  if (engine::GameObject* trail = SledPuli_obj.get())
    if (auto* anim = trail->getComponent<engine::Animation>()) anim->play(anim->clip);
  for (const engine::ObjectHandle* effect : {&PuliParticles, &DimokParticles})
    if (engine::GameObject* o = effect->get())
      if (auto* particles = o->getComponent<engine::ParticleSystem>()) particles->play();
  playSound(soundShoot);
}

void Gun::playSound(const std::string& clip) const {
  if (clip.empty()) return;
  if (auto* source = gameObject().getComponent<engine::AudioSource>())
    source->playOneShot(clip);
  else
    engine::AudioSource::playClipAtPoint(scene(), clip, transform().position());
}

void Gun::markShot() {
  m_LastFrameShot = int(scene().clock().frameCount());
  if (engine::GameObject* flash = muzzleFlash.get()) {
    if (auto* r = flash->getComponent<engine::MeshRenderer>()) r->setEnabled(true);
    flashOn(*flash);
  }
  // onFrame switches this behaviour off, so each shot has to switch it on again or the flash would
  // stay lit.
  setEnabled(true);
}

void Gun::onStart() { addCombatClips(scene()); }

void Gun::onFrame() {
  // A shot later in this frame shows the flash again; one earlier in it keeps it.
  if (m_LastFrameShot == int(scene().clock().frameCount())) return;
  if (engine::GameObject* flash = muzzleFlash.get())
    if (auto* r = flash->getComponent<engine::MeshRenderer>()) r->setEnabled(false);
  flashOff();
  setEnabled(false);
}

}  // namespace combat

/*
 * Resolves a shot within the call that fires it: ray, sparks, hit, then the clip count. The last
 * bullet starts Reload, and Fire does nothing until that refills the clip. The flash hooks also
 * drive the looping shot sound.
 */
#include "combat/MachineGun1.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace combat {

void MachineGun1::onAwake() {
  bulletsLeft = bulletsPerClip;
  m_look.reseed(serial());
}

void MachineGun1::shoot() {
  if (const std::optional<engine::RaycastHit> hit = castBullet()) {
    if (engine::GameObject* sparks = hitParticles.get()) {
      sparks->transform().setPosition(hit->point);
      sparks->transform().setRotation(glm::rotation(glm::vec3(0, 1, 0), hit->normal));
      if (auto* p = sparks->getComponent<engine::ParticleSystem>()) p->emit(1);
    }
    strike(*hit);
  }
  --bulletsLeft;
  if (bulletsLeft <= 0) startSequence(Reload());
  markShot();
}

void MachineGun1::flashOn(engine::GameObject& flash) {
  flash.transform().setLocalRotation(glm::angleAxis(glm::radians(m_look.range(0.0f, 360.0f)), glm::vec3(0, 0, 1)));
  auto* source = gameObject().getComponent<engine::AudioSource>();
  // A sound already running is left alone, so rapid shots do not restart it.
  if (source && !source->isPlaying() && !soundShoot.empty()) {
    source->clip = soundShoot;
    source->loop = true;
    source->play();
  }
}

void MachineGun1::flashOff() {
  // Only the repeat ends here; the source is not stopped.
  if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->loop = false;
}

}  // namespace combat

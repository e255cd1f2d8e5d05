/*
 * Plays out a bullet as a sequence that can pause, so shots may overlap while sharing one sparks
 * object and one clip count. Effects and the ray come at the moment of firing; waits for the
 * flight precede the sparks and the blood.
 */
#include "combat/MachineGun.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace combat {

void MachineGun::shoot() { startSequence(bullet()); }

engine::Sequence MachineGun::bullet() {
  playShotEffects();
  // A hit at 30 m in frames of 0.02 s has a flight of 10 frames, 0.2 s.
  if (const std::optional<engine::RaycastHit> hit = castBullet()) {
    // The bullet's flight, in frames: a third of a frame per metre.
    const double flight = double(hit->distance / 3.0f) * scene().clock().deltaTime();
    const engine::GameObject* carrier = rootObj.get();
    const bool ownHit = carrier && hit->object->name() == carrier->name();
    // The target may be destroyed during a wait, so a handle and a copy of its name are taken
    // beforehand.
    const engine::ObjectHandle struck = hit->object->handle();
    const std::string colliderName = hit->object->name();
    engine::GameObject* sparks = hitParticles.get();
    if (!ownHit && sparks) {
      sparks->transform().setPosition(hit->point);
      sparks->transform().setRotation(glm::rotation(glm::vec3(0, 0, 1), hit->normal));
      co_await engine::wait(flight);
      if (auto* p = sparks->getComponent<engine::ParticleSystem>()) p->play();
    }
    // The hit is dealt when the bullet arrives; a target that went meanwhile takes nothing.
    if (struck.get()) strike(*hit);
    if (isLiving(colliderName)) {
      if (const engine::GameObject* blood = hitParticlesZomb.get()) {
        co_await engine::wait(flight);
        scene().instantiate(*blood, hit->point, glm::rotation(glm::vec3(0, 0, 1), hit->normal));
      }
      playSound(soundShootPopadanie);
    }
  }
  // Overlapping sequences each take one bullet here; the floor keeps the count from going
  // negative.
  bulletsLeft = std::max(0, bulletsLeft - 1);
  markShot();
}

}  // namespace combat

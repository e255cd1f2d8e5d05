/*
 * Runs an air strike in two halves that meet in shared members. Fire, a sequence, stores the spot
 * in pPosition, places the marker and, after a 5 s delay, holds ifFire set for 5 s. onPhysicsStep
 * raises pTime in every step and, while ifFire is set, counts `a` down and drops the rockets.
 */
#include "combat/RocketLauncher_SKY.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace combat {

using L = RocketLauncher_SKY;

void RocketLauncher_SKY::describe(engine::ClassBuilder<RocketLauncher_SKY>& c) {
  c.field("projectile", &L::projectile).field("initialSpeed", &L::initialSpeed).field("reloadTime", &L::reloadTime);
  c.field("ammoCount", &L::ammoCount).field("pRandomPosition", &L::pRandomPosition).field("a", &L::a);
  c.field("ifFire", &L::ifFire).field("pPosition", &L::pPosition).field("pTime", &L::pTime).field("range", &L::range);
  c.field("soundPreStart", &L::soundPreStart).field("GUI_UnderButton", &L::GUI_UnderButton);
  c.field("PartUnderRayDown", &L::PartUnderRayDown);
  c.op("Fire", &L::Fire);
}

engine::Sequence RocketLauncher_SKY::Fire() {
  if (!(float(pTime) > reloadTime) || ammoCount <= 0) co_return;
  // Reset before the waits, so the steps until the next strike count from the call and not from
  // the last rocket.
  pTime = 0;
  pPosition = transform().position();
  if (!soundPreStart.empty()) engine::AudioSource::playClipAtPoint(scene(), soundPreStart, pPosition);
  // Down is the launcher's own, so a tilted launcher marks a spot off to one side. Without a hit
  // the marker stays as it was and the strike still goes on.
  if (const auto ground = engine::raycast(scene(), pPosition, -transform().up(), range))
    if (engine::GameObject* marker = PartUnderRayDown.get()) {
      marker->transform().setPosition(ground->point);
      marker->transform().setRotation(glm::rotation(glm::vec3(0, 0, 1), ground->normal));
      if (auto* p = marker->getComponent<engine::ParticleSystem>()) p->play();
    }
  co_await engine::wait(5.0);
  ifFire = true;
  co_await engine::wait(5.0);
  ifFire = false;
}

void RocketLauncher_SKY::onPhysicsStep() {
  ++pTime;
  if (engine::GameObject* button = GUI_UnderButton.get()) button->setActive(float(pTime + 1) > reloadTime);
  if (!ifFire) return;
  // Whole steps: the step time taken off and the rest cut away, so one a step.
  const float dt = scene().clock().deltaTime();
  // With a step of 0.02 s, 30 - 0.02 = 29.98 is cut to 29.
  a = int(float(a) - dt);
  if (a > 0) return;
  a = kStepsPerRocket;
  const engine::GameObject* rocket = projectile.get();
  if (rocket && ammoCount > 0) {
    engine::Random& random = scene().random();
    const float x = float(random.range(-pRandomPosition, pRandomPosition));
    const float z = float(random.range(-pRandomPosition, pRandomPosition));
    // The quarter turn about X points the rocket's +Z axis straight down.
    engine::GameObject& made = scene().instantiate(*rocket, pPosition + glm::vec3(x, kDropHeight, z),
                                                   glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    if (auto* body = made.getComponent<engine::Rigidbody>())
      body->setVelocity(transform().transformDirection(glm::vec3(0.0f, -initialSpeed, 0.0f)));
    --ammoCount;
  }
  // The step that drops a rocket counts too: 30 becomes 29 here, so the next rocket comes 29 steps
  // later.
  a = int(float(a) - dt);
}

}  // namespace combat

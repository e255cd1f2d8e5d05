#include "world/Tennis_Ball_Launcher.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace world {

using L = Tennis_Ball_Launcher;

void L::describe(engine::ClassBuilder<L>& c) {
  c.field("projectile", &L::projectile).field("initialSpeed", &L::initialSpeed).field("reloadTime", &L::reloadTime);
  c.field("ammoCount", &L::ammoCount).field("lastShot", &L::lastShot);
  c.field("parentObj_not_collider", &L::parentObj_not_collider).field("SoundShoot", &L::SoundShoot);
  c.op("Fire", &L::Fire);
}

void L::Fire() {
  const float now = static_cast<float>(scene().clock().time());
  if (now - lastShot <= reloadTime || ammoCount <= 0) return;
  if (auto* sound = gameObject().getComponent<engine::AudioSource>()) {
    sound->clip = SoundShoot;
    sound->volume = 2.0f;
    sound->play();
  }
  if (const engine::GameObject* original = projectile.get()) {
    engine::GameObject& ball = scene().instantiate(*original, transform().position(), transform().rotation());
    if (auto* body = ball.getComponent<engine::Rigidbody>()) body->setVelocity(transform().forward() * initialSpeed);
    const engine::GameObject* carrier = parentObj_not_collider.get();
    const auto* carrierCollider = carrier ? carrier->getComponent<engine::Collider>() : nullptr;
    if (const auto* ballCollider = ball.getComponent<engine::Collider>(); carrierCollider && ballCollider)
      engine::PhysicsWorld::of(scene()).ignoreCollision(*ballCollider, *carrierCollider);
  }
  lastShot = now;
  --ammoCount;
}

void Tennis_Ball::describe(engine::ClassBuilder<Tennis_Ball>& c) { c.field("timeOut", &Tennis_Ball::timeOut); }

void Tennis_Ball::onStart() { startSequence(expire()); }

engine::Sequence Tennis_Ball::expire() {
  co_await engine::wait(timeOut);
  end();
}

void Tennis_Ball::end() {
  if (m_ending) return;
  m_ending = true;
  for (engine::GameObject* child : gameObject().children())
    if (auto* particles = child->getComponent<engine::ParticleSystem>()) particles->stop();
  startSequence(remove());
}

engine::Sequence Tennis_Ball::remove() {
  co_await engine::wait(scene().random().range(3.0f, 4.0f));
  // Copied first: leaving the ball changes its list of children.
  const std::vector<engine::GameObject*> children = gameObject().children();
  for (engine::GameObject* child : children) child->setParent(nullptr);
  scene().destroy(gameObject());
}

}  // namespace world

#include "combat/Projectile.h"

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"

namespace combat {

void Projectile::onStart() {
  m_launchPoint = transform().position();
  startSequence(expire());
}

engine::Sequence Projectile::expire() {
  co_await engine::wait(timeOut);
  Kill();
}

void Projectile::onCollisionEnter(const engine::Collision& collision) {
  // Several contacts may arrive in one step: the first one counts.
  if (m_spent || collision.contacts.empty()) return;
  const engine::ContactPoint& contact = collision.contacts.front();
  if (glm::distance(contact.point, m_launchPoint) >= armingDistance) burst(contact.point, contact.normal);
  Kill();
}

void Projectile::Kill() {
  if (m_spent) return;
  m_spent = true;
  if (auto* trail = gameObject().getComponentInChildren<engine::ParticleSystem>()) trail->stop();
  // Children left behind (the smoke trail) fade where they are; their own removers take them.
  const std::vector<engine::GameObject*> children = gameObject().children();
  for (engine::GameObject* child : children) child->setParent(nullptr, true);
  gameObject().destroy();
}

void Rocket::describe(engine::ClassBuilder<Rocket>& c) {
  describeAs(c);
  c.field("explosion_2", &Rocket::explosion_2).field("explosion_3", &Rocket::explosion_3);
  c.field("pRandomFire", &Rocket::pRandomFire);
}

// The upper bound is left out, so the draw is 1, 2 or 3.
void Rocket::onAwake() { pRandomFire = scene().random().range(1, 4); }

void Rocket::burst(const glm::vec3& point, const glm::vec3& normal) {
  const engine::Prefab& chosen = pRandomFire == 2 ? explosion_2 : pRandomFire == 3 ? explosion_3 : explosion;
  // Carries the blast's -Z axis onto the normal: on a floor facing (0, 1, 0) its -Z points up.
  if (const engine::GameObject* blast = chosen.get())
    scene().instantiate(*blast, point, glm::rotation(glm::vec3(0, 0, -1), normal));
}

void Rocket1::burst(const glm::vec3& point, const glm::vec3& normal) {
  if (const engine::GameObject* blast = explosion.get())
    scene().instantiate(*blast, point, glm::rotation(glm::vec3(0, 1, 0), normal));
}

void Fire_Ball_Zomb::burst(const glm::vec3&, const glm::vec3&) {
  if (const engine::GameObject* blast = explosion.get())
    scene().instantiate(*blast, transform().position(), kBlastTurn);
}

void Fire_Ball1::burst(const glm::vec3& point, const glm::vec3& normal) {
  // The lift is along world Y whatever way the surface faces, and the mark takes the ball's
  // rotation.
  if (const engine::GameObject* mark = sled.get())
    scene().instantiate(*mark, point + glm::vec3(0.0f, 0.15f, 0.0f), transform().rotation());
  Fire_Ball_Zomb::burst(point, normal);
}

}  // namespace combat

#include "combat/SentryGun.h"

#include <glm/geometric.hpp>

#include "combat/Aim.h"
#include "combat/Gun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/SceneMessages.h"

namespace combat {

namespace {

// Turns `turret` part of the way toward `aim`; true when it then points within `angle` degrees.
bool turnToward(engine::Transform& turret, const glm::vec3& aim, float share, float angle) {
  const glm::vec3 toTarget = aim - turret.position();
  // The share is of the angle still left, so the turn slows as it closes in: at 5 per second and
  // 0.02 s a frame it covers a tenth. The clamp keeps a long frame, such as 0.3 s giving 1.5, from
  // swinging past the target.
  turret.setRotation(glm::slerp(turret.rotation(), lookRotation(toTarget), glm::clamp(share, 0.0f, 1.0f)));
  return angleBetween(turret.forward(), toTarget) < angle;
}

bool within(const engine::Transform& turret, const engine::GameObject& target, float range) {
  return glm::distance(turret.position(), target.transform().position()) <= range;
}

}  // namespace

using S = SentryGun;

void SentryGun::describe(engine::ClassBuilder<SentryGun>& c) {
  c.field("attackRange", &S::attackRange).field("shootAngleDistance", &S::shootAngleDistance);
  c.field("pSetry_speed_rotate", &S::pSetry_speed_rotate).field("target", &S::target);
  c.field("isPlayerTag", &S::isPlayerTag).field("isBotTag", &S::isBotTag);
  c.field("pChangeTargetTime", &S::pChangeTargetTime).field("object_Rotate", &S::object_Rotate);
}

int SentryGun::GetBulletsLeft() const {
  const Gun* gun = gameObject().getComponentInChildren<Gun>();
  return gun ? gun->GetBulletsLeft() : 0;
}

void SentryGun::onStart() { findLatePlayer(); }

void SentryGun::findLatePlayer() {
  // The player's drone of a race is made when a track is chosen, after the turret's start.
  if (isPlayerTag && !target.get())
    if (engine::GameObject* drone = scene().find("Drone")) target = drone->handle();
}

void SentryGun::onFrame() {
  const float dt = scene().clock().deltaTime();
  if (isBotTag) {
    // Counted per frame (the added 1), so a new target is chosen about every 15 frames.
    pChangeTargetTime += dt + 1.0f;
    if (pChangeTargetTime >= 15.0f) {
      pickBotTarget();
      pChangeTargetTime = 0.0f;
    }
  }
  findLatePlayer();
  const engine::GameObject* aimed = target.get();
  if (!aimed || !within(transform(), *aimed, attackRange)) return;
  const bool onTarget =
      turnToward(transform(), aimed->transform().position(), dt * pSetry_speed_rotate, shootAngleDistance);
  if (engine::GameObject* base = object_Rotate.get()) {
    glm::vec3 euler = base->transform().localEulerAngles();
    euler.y = transform().localEulerAngles().y;
    base->transform().setLocalEulerAngles(euler);
  }
  if (onTarget) foundation::send(gameObject(), "Fire", {}, foundation::Scope::Broadcast, foundation::Receiver::Optional);
}

void SentryGun::pickBotTarget() {
  // There is no early exit, so the last match wins; with no match the old target stays.
  for (engine::Collider* c : engine::overlapSphere(scene(), transform().position(), attackRange))
    if (c->gameObject().name() == "bot_collider") target = c->gameObject().handle();
}

using S1 = SentryGun1;

void SentryGun1::describe(engine::ClassBuilder<SentryGun1>& c) {
  c.field("attackRange", &S1::attackRange).field("shootAngleDistance", &S1::shootAngleDistance).field("target", &S1::target);
}

void SentryGun1::onFrame() {
  if (!target.get())
    if (engine::GameObject* player = scene().findWithTag("Player")) target = player->handle();
  const engine::GameObject* aimed = target.get();
  if (!aimed || !within(transform(), *aimed, attackRange)) return;
  const std::optional<engine::RaycastHit> sight =
      engine::linecast(scene(), transform().position(), aimed->transform().position());
  // An empty line counts as unseen too, so the target needs a collider on that line, its own or a
  // descendant's.
  if (!sight || !(sight->object == aimed || sight->object->isDescendantOf(*aimed))) return;
  if (turnToward(transform(), aimed->transform().position(), 2.0f * scene().clock().deltaTime(), shootAngleDistance))
    foundation::send(gameObject(), "Fire", {}, foundation::Scope::Object, foundation::Receiver::Optional);
}

}  // namespace combat

#include "characters/separat_solder_ai.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/LookRotation.h"
#include "combat/CopyTransforms.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/SceneMessages.h"

namespace characters {

using A = separat_solder_ai;
using foundation::Receiver;
using foundation::Scope;

namespace {
constexpr float kReload = 1000.0f;   // hundredths of a second
constexpr float kShotGap = 100.0f;
constexpr float kAimCone = 10.0f;    // degrees
constexpr float kTurnRate = 10.0f;   // slerp factor per second
}  // namespace

void separat_solder_ai::describe(engine::ClassBuilder<separat_solder_ai>& c) {
  c.field("hitPoints", &A::hitPoints).field("initialSpeed", &A::initialSpeed).field("ammoCount", &A::ammoCount);
  c.field("MinDistance", &A::MinDistance).field("projectile", &A::projectile).field("objStartFireBall", &A::objStartFireBall);
  c.field("parentObj_not_collider", &A::parentObj_not_collider).field("deadReplacement", &A::deadReplacement);
  c.field("Obj", &A::Obj).field("objScript", &A::objScript).field("objTarget", &A::objTarget);
  c.field("pTimer", &A::pTimer).field("FireTemp", &A::FireTemp).field("pSolderPlay", &A::pSolderPlay);
  c.field("pSwith", &A::pSwith).field("pSwith2", &A::pSwith2);
  c.op("ApplyDamage", &A::ApplyDamage).op("Detonate", &A::Detonate).op("Destroy", &A::Destroy).op("Fire", &A::Fire);
}

void separat_solder_ai::toSelf(engine::OperationName name) {
  foundation::send(gameObject(), name, {}, Scope::Object, Receiver::Required);
}

void separat_solder_ai::onStart() {
  MinDistance = scene().random().range(10, 30);
  objTarget = engine::ObjectHandle(scene().find("Drone"));
  objScript = engine::ObjectHandle(scene().find("Script"));
}

void separat_solder_ai::onFrame() {
  const float dt = scene().clock().deltaTime();
  pTimer += 100.0f * dt;
  if (pTimer > kReload) {
    pTimer = 0.0f;
    ammoCount = 3;
    pSolderPlay = true;
  }
  standOrWalk(dt);
  // Test controls: released 2 walks him on, released 3 halts him.
  if (const auto* input = scene().service<engine::InputState>()) {
    if (input->keyUp("2")) toSelf("StartMove");
    if (input->keyUp("3")) toSelf("Stop");
  }
}

void separat_solder_ai::standOrWalk(float dt) {
  const engine::GameObject* drone = objTarget.get();
  if (!drone) return;
  const glm::vec3 there = drone->transform().position();
  const float d = glm::distance(transform().position(), there);
  if (d > float(MinDistance) && !pSwith) {
    toSelf("StartMove");
    pSwith = true;
    pSwith2 = false;
  }
  if (d >= float(MinDistance)) return;
  if (!pSwith2) {
    pSwith = ammoCount <= 0;
    pSwith2 = ammoCount > 0;
  }
  if (ammoCount > 0) {
    const glm::vec3 toward = there - transform().position();
    if (glm::dot(toward, toward) > 1e-8f)
      transform().setRotation(glm::slerp(transform().rotation(), lookRotation(glm::normalize(toward)),
                                         std::min(1.0f, kTurnRate * dt)));
    if (engine::GameObject* launch = objStartFireBall.get()) {
      launch->transform().lookAt(there);
      const glm::vec3 aim = there - launch->transform().position();
      const float off = glm::degrees(std::acos(std::clamp(
          glm::dot(launch->transform().forward(), glm::normalize(aim)), -1.0f, 1.0f)));
      if (glm::dot(aim, aim) > 1e-8f && off < kAimCone) {
        Fire();
        toSelf("Stop");
      }
    }
  } else if (pSolderPlay) {
    toSelf("StartMove");
    pSolderPlay = false;
  }
}

void separat_solder_ai::Fire() {
  FireTemp += 100.0f * scene().clock().deltaTime();
  if (FireTemp <= kShotGap || ammoCount <= 0) return;
  FireTemp = 0.0f;
  engine::GameObject* launch = objStartFireBall.get();
  const engine::GameObject* shot = projectile.get();
  if (launch && shot) {
    engine::GameObject& made = scene().instantiate(*shot, launch->transform().position(), launch->transform().rotation());
    if (auto* body = made.getComponent<engine::Rigidbody>()) body->setVelocity(launch->transform().forward() * initialSpeed);
    if (const engine::GameObject* carrier = parentObj_not_collider.get())
      if (const auto* own = carrier->getComponent<engine::Collider>())
        for (const engine::Collider* part : made.getComponents<engine::Collider>())
          engine::PhysicsWorld::of(scene()).ignoreCollision(*part, *own);
  }
  --ammoCount;
}

void separat_solder_ai::ApplyDamage(float damage) {
  if (hitPoints <= 0.0f) return;
  hitPoints -= damage;
  if (hitPoints <= 0.0f) Detonate();
}

void separat_solder_ai::Detonate() { die(true); }
void separat_solder_ai::Destroy() { die(false); }

void separat_solder_ai::die(bool ragdoll) {
  if (gameObject().isDestroyed()) return;
  if (const engine::GameObject* original = deadReplacement.get(); ragdoll && original) {
    engine::GameObject& made = scene().instantiate(*original, transform().position(), transform().rotation());
    combat::CopyTransformsRecurse(gameObject(), made);
  }
  if (engine::GameObject* script = objScript.get())
    foundation::send(*script, "MinusSolder", {}, Scope::Object, Receiver::Required);
  engine::GameObject* root = Obj.get();
  (root ? *root : gameObject()).destroy();
}

}  // namespace characters

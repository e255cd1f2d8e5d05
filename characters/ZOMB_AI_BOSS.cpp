#include "characters/ZOMB_AI_BOSS.h"

#include <glm/geometric.hpp>

#include "characters/ZombieFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/SceneMessages.h"

namespace characters {

using B = ZOMB_AI_BOSS;
using foundation::Receiver;
using foundation::Scope;

namespace {
constexpr float kCarReach = 3.0f;       // a car nearer than this is blown up
constexpr float kTouchReach = 0.5f;     // another zombie nearer than this is walked around
constexpr float kFireballSpeed = 10.0f; // m/s
}  // namespace

void ZOMB_AI_BOSS::describe(engine::ClassBuilder<ZOMB_AI_BOSS>& c) {
  describeZombie(c);
  c.field("projectile", &B::projectile).field("objStartFireBall", &B::objStartFireBall);
  c.field("deleyFireballShoot", &B::deleyFireballShoot).field("fx_Ring", &B::fx_Ring);
  c.op("AttackFireball", &B::AttackFireball);
}

void ZOMB_AI_BOSS::toDrone(engine::OperationName name, const engine::MessageArg& arg) {
  foundation::sendTo(scene(), "Drone", name, arg, Scope::Broadcast, Receiver::Required);
}

void ZOMB_AI_BOSS::drawSenseRadius() { Dist_to_Target_Max = scene().random().range(30.0f, 35.0f); }

double ZOMB_AI_BOSS::idleTargetWait() { return double(scene().random().range(3, 6)); }

engine::Sequence ZOMB_AI_BOSS::idleSound() {
  for (;;) {
    co_await engine::wait(double(scene().random().range(2, 5)));
    spawn(voice_idle);
  }
}

void ZOMB_AI_BOSS::sensePass() {
  const glm::vec3 at = transform().position();
  const auto volumes = engine::overlapSphere(scene(), at, Dist_to_Target_Max, static_cast<std::uint32_t>(Layer),
                                             engine::QueryTriggers::Collide, engine::QueryStaticMeshes::Skip);
  for (engine::Collider* volume : volumes) {
    if (!volume) continue;
    engine::GameObject& other = volume->gameObject();
    const bool own = isOwn(other);
    const std::string& name = other.name();
    const float d = glm::distance(at, other.transform().position());
    if (isCarName(name) && !own && d < kCarReach)
      foundation::send(other, "Detonate", {}, Scope::Upwards, Receiver::Required);
    if (isVictimName(name) && !own && d < Dist_to_Target_Max) lookAtVictim(other);
    if (d < kTouchReach) {
      ifContactToZomb = isZombieName(name) && !own;
      if (ifContactToZomb) ContactTrans = other.handle();
    }
  }
}

void ZOMB_AI_BOSS::eventStep(float dt) {
  if (ifContactToZomb) {
    StartWalk();
    if (const engine::GameObject* other = ContactTrans.get()) {
      transform().setEulerAngles({0.0f, other->transform().eulerAngles().y + RandRot + 90.0f, 0.0f});
      transform().translate(glm::vec3(0, 0, pSpeed * dt));
    }
    return;
  }
  steer(dt);
  act(bossChoice(Dist_to_obj_Attack, Dist_Y_to_obj_Attack, Dist_to_Target_Max));
}

engine::Sequence ZOMB_AI_BOSS::AttackFireball() {
  pEnable = false;
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 6.0f;
  fade("attack", 0.2f);
  spawn(voice_attack);
  spawn(fx_Ring, -0.4f * transform().lossyScale().y);
  co_await engine::wait(0.6);
  engine::GameObject* launch = objStartFireBall.get();
  const engine::GameObject* fireball = projectile.get();
  if (launch && fireball) {
    if (const engine::GameObject* victim = obj_Attaked.get()) launch->transform().lookAt(victim->transform().position());
    engine::GameObject& thrown = scene().instantiate(*fireball, launch->transform().position(), launch->transform().rotation());
    if (const engine::Collider* own = ownCollider())
      for (const engine::Collider* ball : thrown.getComponents<engine::Collider>())
        engine::PhysicsWorld::of(scene()).ignoreCollision(*ball, *own);
    if (auto* body = thrown.getComponent<engine::Rigidbody>())
      body->setVelocity(launch->transform().forward() * kFireballSpeed);
  }
  fade("idle", 0.1f);
  co_await engine::wait(deleyFireballShoot);
  pEnable = true;
}

engine::Sequence ZOMB_AI_BOSS::strikeEnd() {
  pEnable = true;
  co_return;
}

void ZOMB_AI_BOSS::afterDamage(bool killed) {
  if (killed)
    toDrone("viewZombKillLife", {});
  else
    toDrone("viewZombUpdateLife", hitPoints);
}

void ZOMB_AI_BOSS::coinDrop() {
  if (!undergoundAnimation.empty()) fade("undergound", 0.2f);
  if (const engine::GameObject* earth = fx_after_destroy.get())
    scene().instantiate(*earth, transform().position() + glm::vec3(0, 2, 0), transform().rotation());
  if (engine::GameObject* coin = spawn(fx_coin_bonus, 3.0f)) coin->setName("Coin_Bonus");
}

}  // namespace characters

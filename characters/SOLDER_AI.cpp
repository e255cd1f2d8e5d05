#include "characters/SOLDER_AI.h"

#include <utility>

#include <glm/geometric.hpp>

#include "combat/CombatSounds.h"
#include "combat/HitPoints.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"

namespace characters {

namespace {
constexpr const char* kZombieName = "Zomby";
}  // namespace

using S = SOLDER_AI;

void SOLDER_AI::describe(engine::ClassBuilder<SOLDER_AI>& c) {
  describeAs(c);
  c.field("ifWeaponAgresiv", &S::ifWeaponAgresiv).field("Particle_Pistol", &S::Particle_Pistol);
  c.field("idleAnimation", &S::idleAnimation).field("walkAnimation", &S::walkAnimation);
  c.field("runAnimation", &S::runAnimation).field("hitAnimation", &S::hitAnimation);
  c.field("attackAnimation", &S::attackAnimation).field("destroyAnimation", &S::destroyAnimation);
  c.field("uklonAnimation", &S::uklonAnimation).field("croachAnimation", &S::croachAnimation);
  c.field("blockAnimation", &S::blockAnimation).field("fearwalkAnimation", &S::fearwalkAnimation);
  c.field("Dist_to_Target_Max", &S::Dist_to_Target_Max).field("obj_Drone", &S::obj_Drone);
  c.op("ApplyDamage", &S::ApplyDamage).op("GetHit", &S::GetHit).op("UpdateSphere", &S::UpdateSphere);
  c.op("StartWalk", &S::StartWalk).op("FearWalk", &S::FearWalk).op("StopMove", &S::StopMove);
  c.op("StartRun", &S::StartRun).op("StartAgressiveSolderRun", &S::StartAgressiveSolderRun);
  c.op("RandomEventMove", &S::RandomEventMove).op("RandomEventIdle", &S::RandomEventIdle);
  c.op("RandomEventFearGun", &S::RandomEventFearGun).op("RandomEventFearMove", &S::RandomEventFearMove);
  c.op("RandomEventFear", &S::RandomEventFear).op("GunShoot", &S::GunShoot).op("Attack", &S::Attack);
  c.op("Uklon", &S::Uklon).op("Croach", &S::Croach).op("Block", &S::Block);
  c.op("StopIfContact", &S::StopIfContact).op("Destroy", &S::Destroy);
}

void SOLDER_AI::onStart() {
  combat::addCombatClips(scene());  // his shots sound like the weapons' guns
  if (engine::GameObject* drone = scene().find("Drone")) obj_Drone = drone->handle();
  UpdateSphere();
  pRandomMoveFear = scene().random().range(0.0f, 1.0f);
  startWalking();
  Dist_to_Target_Max = scene().random().range(10.0f, 15.0f);
  registerClips();
}

void SOLDER_AI::registerClips() {
  engine::Animation* a = body();
  if (!a) return;
  const std::pair<const std::string*, const char*> clips[] = {
      {&idleAnimation, "idle"},     {&walkAnimation, "walk"},       {&runAnimation, "run"},
      {&hitAnimation, "hit"},       {&attackAnimation, "attack"},   {&destroyAnimation, "destroy"},
      {&uklonAnimation, "uklon"},   {&croachAnimation, "croach"},   {&blockAnimation, "block"},
      {&fearwalkAnimation, "fearwalk"}};
  for (const auto& [clip, name] : clips)
    if (!clip->empty()) a->addClip(*clip, name);
}

void SOLDER_AI::UpdateSphere() {
  if (!scene().sequences().isRunning(m_sensing.id)) m_sensing.id = startSequence(senseLoop());
}

engine::Sequence SOLDER_AI::senseLoop() {
  while (ifAlive) {
    sensePass();
    co_await engine::wait(1.0);
  }
}

void SOLDER_AI::sensePass() {
  const glm::vec3 at = transform().position();
  for (engine::Collider* volume : engine::overlapSphere(scene(), at, Dist_to_Target_Max, engine::kAllLayers,
                                                           engine::QueryTriggers::Collide, engine::QueryStaticMeshes::Skip)) {
    engine::GameObject& zombie = volume->gameObject();
    if (zombie.name() != kZombieName || &zombie == &gameObject()) continue;
    const glm::vec3 there = zombie.transform().position();
    if (glm::distance(at, there) >= Dist_to_Target_Max) continue;
    const engine::GameObject* seen = firstOnLineTo(zombie);
    if (seen && seen->name() == kZombieName) obj_Attaked = zombie.handle();
  }
}

void SOLDER_AI::onFrame() {
  const float dt = scene().clock().deltaTime();
  if (goneOrDead(obj_Attaked.get())) obj_Attaked = obj_Drone;
  turnToward(steeringPoint(), dt);
  waypointLatch(1.0f, false, 0.75f);
  if (const engine::GameObject* watched = obj_Attaked.get())
    Dist_to_obj_Attack = glm::distance(transform().position(), watched->transform().position());
  if (pEnable && ifAlive) {
    if (obj_Attaked.get() && Dist_to_obj_Attack < Dist_to_Target_Max)
      startSequence(GunShoot());
    else if (ifNotPatroll)
      StopMove();
    else
      RandomEventMove();
  }
  moveForward(dt);
}

void SOLDER_AI::StartWalk() {
  ifSeeToTargetAttack = false;
  pSpeed = pSpeedWalk;
  pSpeedRotate = 2.0f;
  fade("walk", 0.2f);
}

void SOLDER_AI::FearWalk() {
  ifSeeToTargetAttack = false;
  pSpeed = pSpeedWalk / 3.0f;
  pSpeedRotate = 2.0f;
  fade("fearwalk", 0.2f);
}

void SOLDER_AI::StopMove() {
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 6.0f;
  fade("idle", 0.5f);
}

void SOLDER_AI::StartRun() {
  ifSeeToTargetAttack = false;
  pSpeed = pSpeedRun;
  pSpeedRotate = 4.0f;
  fade("run", 0.2f);
}

void SOLDER_AI::StartAgressiveSolderRun() {
  StartRun();
  ifSeeToTargetAttack = true;
}

void SOLDER_AI::RandomEventMove() {
  if (ifSportsmen)
    StartRun();
  else
    StartWalk();
}

void SOLDER_AI::RandomEventFearGun() { startSequence(GunShoot()); }

void SOLDER_AI::RandomEventFearMove() {
  if (pRandomMoveFear < 0.2f)
    FearWalk();
  else if (pRandomMoveFear > 0.2f)
    StartRun();
}

void SOLDER_AI::RandomEventFear() {
  switch (scene().random().range(1, ifWeaponAgresiv ? 4 : 6)) {
    case 1: startSequence(Attack()); break;
    case 2: startSequence(Block()); break;
    case 3: startSequence(GetHit(5.0f)); break;
    case 4: startSequence(Uklon()); break;
    default: startSequence(Croach()); break;
  }
}

engine::Sequence SOLDER_AI::GunShoot() {
  pEnable = false;
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 10.0f;
  fade("attack", 0.2f);
  co_await engine::wait(0.2);
  spawn(voice_attack);
  if (engine::GameObject* flash = Particle_Pistol.get())
    if (auto* particles = flash->getComponent<engine::ParticleSystem>()) particles->play();
  const bool hits = scene().random().range(0.0f, 1.0f) < 0.5f;
  if (engine::GameObject* victim = obj_Attaked.get(); victim && hits) strike(*victim, 30.0f, 5.0f);
  co_await engine::wait(scene().random().range(0.7f, 1.3f));
  pEnable = true;
}

engine::Sequence SOLDER_AI::GetHit(float damage) {
  pEnable = false;
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 4.0f;
  fade("hit", 0.2f);
  spawn(voice_auch);
  spawn(fx_gethit);
  ApplyDamage(damage);
  co_await engine::wait(clipLength("hit"));
  pEnable = true;
  startSequence(fear());
}

void SOLDER_AI::ApplyDamage(float damage) {
  if (combat::takeDamage(hitPoints, damage)) startSequence(Destroy());
}

engine::Sequence SOLDER_AI::Destroy() {
  pEnable = false;
  ifAlive = false;
  ifSeeToTargetAttack = false;
  pSpeed = 0.0f;
  pSpeedRotate = 0.0f;
  fade("destroy", 0.2f);
  spawn(voice_destroy);
  spawn(fx_destroy, 0.6f);
  if (engine::Collider* volume = ownCollider()) volume->setEnabled(false);
  co_await engine::wait(5.0);
  pEnable = true;
  gameObject().destroy();
}

engine::Sequence SOLDER_AI::Attack() {
  pEnable = false;
  pSpeed = 0.0f;
  pSpeedRotate = 6.0f;
  fade("attack", 0.2f);
  spawn(voice_attack);
  if (engine::GameObject* victim = obj_Attaked.get()) strike(*victim, 30.0f, 5.0f);
  co_await engine::wait(clipLength("attack"));
  pEnable = true;
}

engine::Sequence SOLDER_AI::reaction(const char* clip, const engine::Prefab& voice, bool watch) {
  pEnable = false;
  ifSeeToTargetAttack = watch;
  pSpeed = 0.0f;
  pSpeedRotate = 6.0f;
  fade(clip, 0.2f);
  spawn(voice);
  co_await engine::wait(clipLength(clip));
  pEnable = true;
}

engine::Sequence SOLDER_AI::Uklon() { return reaction("uklon", voice_interest, true); }
engine::Sequence SOLDER_AI::Croach() { return reaction("croach", voice_interest2, false); }
engine::Sequence SOLDER_AI::Block() { return reaction("block", voice_interest3, true); }

engine::Sequence SOLDER_AI::StopIfContact() {
  pEnable = false;
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 6.0f;
  fade("idle", 0.5f);
  co_await engine::wait(1.0);
  pEnable = true;
}

}  // namespace characters

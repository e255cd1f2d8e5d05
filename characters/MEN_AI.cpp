#include "characters/MEN_AI.h"

#include <array>
#include <string_view>

#include <glm/geometric.hpp>

#include "combat/HitPoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "foundation/SceneMessages.h"

namespace characters {

namespace {

using foundation::Receiver;
using foundation::Scope;

constexpr float kHurtDistance = 1.5f;
constexpr std::string_view kCaption = "Attack Human! ";

struct ClipNames {
  std::string_view action, man, woman;
};
constexpr std::array<ClipNames, 10> kClips{{
    {"walk", "maleWalk", "walk"},
    {"fearwalk", "maleWalk02", "walk02"},
    {"stand", "maleIdle", "idle"},
    {"run", "maleRun", "run"},
    {"hurt", "maleGetHit", "getHit"},
    {"strike", "maleMelee04", "meleeAttack04"},
    {"dodge", "maleSideDodge", "dodgeLeft"},
    {"crouch", "maleCrouch", "crouch"},
    {"block", "maleDuckBlock", "duckBlock"},
    {"death", "maleDeath01", "death01"},
}};

void costThePlayer(engine::GameObject& drone, int points) {
  foundation::send(drone, "AplyScoreName", kCaption, Scope::Broadcast, Receiver::Optional);
  foundation::send(drone, "AplyGuiScore", points, Scope::Broadcast, Receiver::Optional);
}

}  // namespace

using M = MEN_AI;

void MEN_AI::describe(engine::ClassBuilder<MEN_AI>& c) {
  describeAs(c);
  c.field("Dist_to_Drone_max", &M::Dist_to_Drone_max).field("pDistOpaque", &M::pDistOpaque);
  c.op("ApplyDamage", &M::ApplyDamage).op("GetHit", &M::GetHit).op("ChangeTarget", &M::ChangeTarget);
  c.op("StartWalk", &M::StartWalk).op("FearWalk", &M::FearWalk).op("StopMove", &M::StopMove);
  c.op("StartRun", &M::StartRun).op("RandomEventMove", &M::RandomEventMove);
  c.op("RandomEventIdle", &M::RandomEventIdle).op("RandomEventFearMove", &M::RandomEventFearMove);
  c.op("RandomEventFear", &M::RandomEventFear).op("Attack", &M::Attack).op("Uklon", &M::Uklon);
  c.op("Croach", &M::Croach).op("Block", &M::Block).op("StopIfContact", &M::StopIfContact);
  c.op("Destroy", &M::Destroy);
}

std::string MEN_AI::clip(std::string_view action) const {
  const std::string& name = gameObject().name();
  const bool man = name == "Men";
  if (!man && name != "Women") return {};
  for (const ClipNames& c : kClips)
    if (c.action == action) return std::string(man ? c.man : c.woman);
  return {};
}

bool MEN_AI::play(std::string_view action) {
  const std::string name = clip(action);
  return !name.empty() && fade(name, 0.2f);
}

void MEN_AI::onStart() {
  if (engine::GameObject* drone = scene().find("Drone")) obj_Attaked = drone->handle();
  pRandomMoveFear = scene().random().range(0.0f, 1.0f);
  startWalking();
  Dist_to_Drone_max = scene().random().range(8, 10);
}

void MEN_AI::onDisable() {
  // Reactivated by the proximity managers, he measures and acts again at once.
  pDistOpaque = true;
  pEnable = true;
}

void MEN_AI::onFrame() {
  const float dt = scene().clock().deltaTime();
  turnToward(steeringPoint(), dt);
  waypointLatch(0.5f, true, 0.5f);
  eventStep();
  moveForward(dt);
}

engine::Sequence MEN_AI::measureDistance() {
  pDistOpaque = false;
  if (const engine::GameObject* watched = obj_Attaked.get())
    Dist_to_obj_Attack = glm::distance(transform().position(), watched->transform().position());
  // The nearer the drone, the sooner it is measured again: 0.4 s at 5 m, 5.15 s at 100 m.
  co_await engine::wait(Dist_to_obj_Attack / 20.0f + 0.15f);
  pDistOpaque = true;
}

void MEN_AI::eventStep() {
  const bool watching = obj_Attaked.get() != nullptr;
  if (pDistOpaque && watching) startSequence(measureDistance());
  if (!pEnable || !ifAlive) return;
  const float d = Dist_to_obj_Attack;
  const float attention = float(Dist_to_Drone_max);
  // A stale distance to something that is gone counts as far away: he is not hurt by nothing.
  if (watching && d > kHurtDistance && d < attention) {
    if (isFear)
      RandomEventFearMove();
    else
      StopMove();
  } else if (watching && d < kHurtDistance && d < attention) {
    if (isFear)
      RandomEventFear();
    else
      startSequence(GetHit(5.0f));
  } else if (ifNotPatroll) {
    RandomEventIdle();
  } else {
    RandomEventMove();
  }
}

void MEN_AI::StartWalk() {
  ifSeeToTargetAttack = false;
  pSpeed = pSpeedWalk;
  pSpeedRotate = 6.0f;
  play("walk");
}

void MEN_AI::FearWalk() {
  ifSeeToTargetAttack = false;
  pSpeed = pSpeedWalk / 3.0f;
  pSpeedRotate = 2.0f;
  play("fearwalk");
}

void MEN_AI::StopMove() {
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 6.0f;
  play("stand");
}

void MEN_AI::StartRun() {
  ifSeeToTargetAttack = false;
  pSpeed = pSpeedRun;
  pSpeedRotate = 10.0f;
  play("run");
}

void MEN_AI::RandomEventMove() {
  if (ifSportsmen)
    StartRun();
  else
    StartWalk();
}

void MEN_AI::RandomEventFearMove() {
  if (pRandomMoveFear < 0.2f)
    FearWalk();
  else if (pRandomMoveFear > 0.2f)
    StartRun();
}

void MEN_AI::RandomEventFear() {
  switch (scene().random().range(1, 7)) {
    case 1: startSequence(Croach()); break;
    case 2: startSequence(Block()); break;
    case 3: startSequence(GetHit(5.0f)); break;
    case 4: startSequence(Uklon()); break;
    default: startSequence(Attack()); break;
  }
}

engine::Sequence MEN_AI::reaction(std::string_view action, const engine::Prefab& voice, bool watch) {
  pEnable = false;
  pSpeed = 0.0f;
  ifSeeToTargetAttack = watch;
  pSpeedRotate = 6.0f;
  const bool played = play(action);
  spawn(voice);
  if (played) co_await engine::wait(clipLength(clip(action)));
  pEnable = true;
}

engine::Sequence MEN_AI::Uklon() { return reaction("dodge", voice_interest, true); }
engine::Sequence MEN_AI::Croach() { return reaction("crouch", voice_interest2, false); }
engine::Sequence MEN_AI::Block() { return reaction("block", voice_interest3, true); }

engine::Sequence MEN_AI::StopIfContact() {
  pEnable = false;
  pSpeed = 0.0f;
  ifSeeToTargetAttack = true;
  pSpeedRotate = 6.0f;
  play("stand");
  co_await engine::wait(1.0);
  pEnable = true;
}

engine::Sequence MEN_AI::Attack() {
  pEnable = false;
  pSpeed = 0.0f;
  ifSeeToTargetAttack = true;
  pSpeedRotate = 6.0f;
  const bool played = play("strike");
  spawn(voice_attack);
  if (engine::GameObject* watched = obj_Attaked.get()) strike(*watched, 30.0f, 2.0f);
  if (played) co_await engine::wait(clipLength(clip("strike")));
  pEnable = true;
}

engine::Sequence MEN_AI::GetHit(float damage) {
  pEnable = false;
  pSpeed = 0.0f;
  ifSeeToTargetAttack = true;
  pSpeedRotate = 4.0f;
  const bool played = play("hurt");
  spawn(voice_auch);
  spawn(fx_gethit);
  ApplyDamage(damage);
  if (engine::GameObject* watched = obj_Attaked.get()) costThePlayer(*watched, -1);
  if (played) co_await engine::wait(clipLength(clip("hurt")));
  pEnable = true;
  startSequence(fear());
}

engine::Sequence MEN_AI::ChangeTarget(engine::ObjectHandle attacker) {
  obj_Attaked = attacker;
  co_await engine::wait(6.0);
  engine::GameObject* drone = scene().find("Drone");
  obj_Attaked = drone ? drone->handle() : engine::ObjectHandle{};
}

void MEN_AI::ApplyDamage(float damage) {
  if (combat::takeDamage(hitPoints, damage)) startSequence(Destroy());
}

engine::Sequence MEN_AI::Destroy() {
  pEnable = false;
  ifAlive = false;
  ifSeeToTargetAttack = false;
  pSpeed = 0.0f;
  pSpeedRotate = 0.0f;
  play("death");
  spawn(voice_destroy);
  spawn(fx_destroy, 0.6f);
  if (engine::GameObject* drone = scene().find("Drone")) costThePlayer(*drone, -5);
  if (engine::Collider* volume = ownCollider()) volume->setEnabled(false);
  co_await engine::wait(5.0);
}

}  // namespace characters

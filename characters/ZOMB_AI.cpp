#include "characters/ZOMB_AI.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/LookRotation.h"
#include "characters/NamedClips.h"
#include "characters/WaypointLoop.h"
#include "characters/ZombieFields.h"
#include "characters/ZombieVoices.h"
#include "combat/CopyTransforms.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/SceneMessages.h"

namespace characters {

using Z = ZOMB_AI;
using foundation::Receiver;
using foundation::Scope;

namespace {
constexpr float kEyeHeight = 1.0f;      // metres above the feet where lines of sight start
constexpr float kContactReach = 1.0f;   // another zombie nearer than this is avoided
constexpr float kCarReach = 2.0f;       // a car nearer than this runs the zombie over
constexpr float kFallHeight = 3.0f;     // ground farther below than this is a fatal fall
constexpr float kBlow = 30.0f;
constexpr float kPush = 5.0f;           // impulse of a landed blow
constexpr int kIgnoreRaycastLayer = 2;

std::uint32_t mask(int layers) { return static_cast<std::uint32_t>(layers); }
}  // namespace

void ZOMB_AI::describe(engine::ClassBuilder<ZOMB_AI>& c) { describeZombie(c); }

// ---- helpers ----

engine::Animation* ZOMB_AI::body() const {
  const engine::GameObject* animated = obj_Animate.get();
  return animated ? animated->getComponent<engine::Animation>() : nullptr;
}

void ZOMB_AI::fade(const std::string& clip, float seconds) {
  if (engine::Animation* a = body()) a->crossFade(clip, seconds);
}

float ZOMB_AI::clipLength(const std::string& clip) {
  engine::Animation* a = body();
  return a ? a->clipLength(clip) : 0.0f;
}

engine::GameObject* ZOMB_AI::spawn(const engine::Prefab& original, float raise) {
  const engine::GameObject* made = original.get();
  if (!made) return nullptr;
  return &scene().instantiate(*made, transform().position() + glm::vec3(0, raise, 0), transform().rotation());
}

engine::Collider* ZOMB_AI::ownCollider() const { return gameObject().getComponent<engine::Collider>(); }

bool ZOMB_AI::isOwn(const engine::GameObject& object) const {
  return &object == &gameObject() || object.isDescendantOf(gameObject());
}

glm::vec3 ZOMB_AI::eye() const { return transform().position() + glm::vec3(0, kEyeHeight, 0); }

engine::ObjectHandle ZOMB_AI::waypoint(int number) const {
  return waypointNumbered(number, target1, target2, target3, target4);
}

// ---- start and the repeating sequences ----

void ZOMB_AI::onStart() {
  addZombieVoices(scene());
  startSequence(start());
}

engine::Sequence ZOMB_AI::start() {
  spawn(fx_after_destroy, earthRaise());
  engine::GameObject& idle = scene().createObject("IdleTargetObj");
  idle.setLayer(kIgnoreRaycastLayer);
  idle.transform().setPosition(transform().position());
  idle.addComponent<engine::BoxCollider>().setTrigger(true);
  IdleTargetObj = idle.handle();
  objGenerator = engine::ObjectHandle(scene().find("Zomby_Generator"));
  startSequence(idleTargetLoop());
  obj_Attaked = IdleTargetObj;
  drawSenseRadius();
  RandRot = scene().random().range(0.0f, 100.0f);
  registerClips();
  startSequence(groundCheck());
  pSpeed = pSpeedWalk;
  if (patrolling()) target = waypoint(pCurrentPoint);
  startSequence(idleSound());
  startSequence(rise());
  co_await engine::wait(3.0);
  UpdateSphere();
}

void ZOMB_AI::registerClips() {
  addNamedClips(body(), {{idleAnimation, "idle"},
                         {walkAnimation, "walk"},
                         {runAnimation, "run"},
                         {hitAnimation, "hit"},
                         {attackAnimation, "attack"},
                         {destroyAnimation, "destroy"},
                         {destroyAnimation2, "destroy2"},
                         {destroyAnimation3, "destroy3"},
                         {startAnimation, "start"},
                         {undergoundAnimation, "undergound"}});
}

engine::Sequence ZOMB_AI::rise() {
  pEnable = false;
  pSpeed = 0.0f;
  pSpeedRotate = 0.0f;
  fade("start", 0.2f);
  onRise();
  co_await engine::wait(clipLength("start"));
  pEnable = true;
}

engine::Sequence ZOMB_AI::idleTargetLoop() {
  for (;;) {
    if (engine::GameObject* idle = IdleTargetObj.get()) {
      const glm::vec3 at = transform().position();
      engine::Random& random = scene().random();
      const int a = idleTargetOffset(random);
      const int b = idleTargetOffset(random);
      idle->transform().setPosition({at.x + float(a), 0.0f, at.z + float(b)});
    }
    co_await engine::wait(idleTargetWait());
  }
}

engine::Sequence ZOMB_AI::idleSound() {
  for (;;) {
    co_await engine::wait(double(scene().random().range(3, 5)));
    if (ifAlive) spawn(voice_idle);
  }
}

engine::Sequence ZOMB_AI::groundCheck() {
  while (ifAlive) {
    // The ray starts a little above the feet, so ground under them is found, not missed.
    constexpr float kLift = 0.1f;
    const glm::vec3 from = transform().position() + glm::vec3(0, kLift, 0);
    if (auto hit = engine::raycastIgnoring(scene(), gameObject(), from, {0, -1, 0});
        hit && hit->distance - kLift > kFallHeight)
      DestroyRagdoll();
    co_await engine::wait(0.25);
  }
}

void ZOMB_AI::UpdateSphere() {
  if (!scene().sequences().isRunning(m_sensing.id)) m_sensing.id = startSequence(senseLoop());
}

engine::Sequence ZOMB_AI::senseLoop() {
  while (ifAlive) {
    sensePass();
    co_await engine::wait(senseInterval());
  }
}

void ZOMB_AI::lookAtVictim(engine::GameObject& victim) {
  const glm::vec3 from = eye();
  const glm::vec3 to = victim.transform().position();
  const auto hit = engine::raycastIgnoring(scene(), gameObject(), from, to - from, glm::distance(from, to));
  if (!hit) return;
  // A victim's own parts (the drone's arms and propeller volumes) count as the victim.
  if (hit->object->isDescendantOf(victim))
    obj_Attaked = victim.handle();
  else if (isVictimName(hit->object->name()))
    obj_Attaked = hit->object->handle();
  else
    obj_Attaked = IdleTargetObj;
}

void ZOMB_AI::sensePass() {
  const glm::vec3 at = transform().position();
  const auto volumes = engine::overlapSphere(scene(), at, Dist_to_Target_Max, mask(Layer), engine::QueryTriggers::Collide,
                                             engine::QueryStaticMeshes::Skip);
  for (engine::Collider* volume : volumes) {
    if (!volume || isOwn(volume->gameObject())) continue;
    engine::GameObject& other = volume->gameObject();
    const std::string& name = other.name();
    const float d = glm::distance(at, other.transform().position());
    if (isCarName(name) && d < kCarReach) {
      DestroyRagdoll();
      spawn(voice_destroy_car);
    }
    if (isVictimName(name) && !ifContactToZomb && !ifContactToBuild && d < Dist_to_Target_Max) lookAtVictim(other);
    if (isZombieName(name)) {
      if (d >= kContactReach) {
        ifContactToZomb = false;
      } else {
        ContactTrans = other.handle();
        ifContactToZomb = true;
        transform().setEulerAngles({0.0f, other.transform().eulerAngles().y + 180.0f, 0.0f});
      }
    }
  }

  // The feelers: lines to the points ahead-left and ahead-right.
  auto feel = [&](const engine::ObjectHandle& end) -> std::optional<engine::RaycastHit> {
    const engine::GameObject* point = end.get();
    if (!point) return std::nullopt;
    const glm::vec3 from = eye();
    const glm::vec3 to = point->transform().position();
    return engine::raycastIgnoring(scene(), gameObject(), from, to - from, glm::distance(from, to), mask(Layer));
  };
  const auto left = feel(Point_Ray_Left_obj);
  const auto right = feel(Point_Ray_Right_obj);
  const auto nameOf = [](const std::optional<engine::RaycastHit>& hit) -> std::optional<std::string_view> {
    if (!hit) return std::nullopt;
    return std::string_view(hit->object->name());
  };
  const FeelerTurn turn = feelerTurn(nameOf(left), nameOf(right), pRotContactRay);
  ifContactToBuild = turn.blocked;
  pRotContactRay = turn.turn;
  if (turn.scorch)
    if (const engine::GameObject* earth = fx_after_destroy.get())
      scene().instantiate(*earth, right->point, transform().rotation());
}

// ---- every frame ----

void ZOMB_AI::onFrame() {
  const engine::GameObject* victim = obj_Attaked.get();
  const engine::Collider* volume = victim ? victim->getComponent<engine::Collider>() : nullptr;
  if (!victim || (volume && !volume->enabled())) obj_Attaked = IdleTargetObj;
  waypointSwitch();
  if (ifAlive) eventStep(scene().clock().deltaTime());
}

void ZOMB_AI::waypointSwitch() {
  if (!patrolling() || waypointsPaused()) return;
  const engine::GameObject* goal = target.get();
  if (!goal) return;
  const float e = glm::distance(transform().position(), goal->transform().position());
  if (e < 1.0f && pFlag) {
    ChangeTarget();
    pFlag = false;
  }
  // Re-read: the switch above changed the goal, and the latch re-arms once it is far enough.
  if (const engine::GameObject* next = target.get();
      next && glm::distance(transform().position(), next->transform().position()) > 0.75f && !pFlag)
    pFlag = true;
}

void ZOMB_AI::eventStep(float dt) {
  if (ifContactToZomb || ifContactToBuild) {
    StartWalk();
    transform().translate(glm::vec3(0, 0, pSpeed * dt));
    transform().rotate(glm::vec3(0, float(pRotContactRay) * 5.0f * dt, 0));
    return;
  }
  steer(dt);
  act(zombieChoice(Dist_to_obj_Attack, Dist_Y_to_obj_Attack, Dist_to_Target_Max));
}

void ZOMB_AI::steer(float dt) {
  const engine::GameObject* victim = obj_Attaked.get();
  const engine::GameObject* idle = IdleTargetObj.get();
  const engine::GameObject* goal = ifSeeToTargetAttack ? victim : ifNotPatroll ? idle : target.get();
  const glm::vec3 at = transform().position();
  if (victim) {
    const glm::vec3 there = victim->transform().position();
    Dist_to_obj_Attack = glm::distance(at, there);
    Dist_Y_to_obj_Attack = std::abs(there.y - at.y);
  }
  if (goal) {
    const glm::vec3 toward = goal->transform().position() - at;
    if (glm::dot(toward, toward) > 1e-8f) {
      const glm::quat look = lookRotation(glm::normalize(toward));
      glm::quat turned = glm::slerp(transform().rotation(), look, std::clamp(dt * pSpeedRotate, 0.0f, 1.0f));
      // Only the turn about the vertical axis remains.
      turned.x = 0.0f;
      turned.z = 0.0f;
      if (glm::dot(turned, turned) > 1e-12f) transform().setRotation(glm::normalize(turned));
    }
  }
  transform().translate(glm::vec3(0, 0, pSpeed * dt));
}

void ZOMB_AI::act(ZombieChoice choice) {
  pCheckDist = choice.inReach;
  if (!pEnable || !ifAlive) return;
  switch (choice.action) {
    case ZombieAction::Chase: StartAgressiveZombRun(); break;
    case ZombieAction::Strike: startSequence(Attack()); break;
    case ZombieAction::Fireball: startRanged(); break;
    case ZombieAction::Wander:
      if (ifNotPatroll)
        RandomEventIdle();
      else
        RandomEventMove();
      break;
  }
}

// ---- actions ----

void ZOMB_AI::StartWalk() {
  ifSeeToTargetAttack = false;
  pSpeed = pSpeedWalk;
  pSpeedRotate = 6.0f;
  fade("walk", 0.2f);
}

void ZOMB_AI::StopMove() {
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 6.0f;
  fade("idle", 0.2f);
}

void ZOMB_AI::StartAgressiveZombRun() {
  ifSeeToTargetAttack = true;
  pSpeed = pSpeedRun;
  pSpeedRotate = 4.0f;
  fade("run", 0.2f);
}

void ZOMB_AI::ChangeTarget() {
  if (pCurrentPoint >= 1 && pCurrentPoint <= 4) {
    LastTarget = target;
    pCurrentPoint = nextWaypoint(pCurrentPoint);
    target = waypoint(pCurrentPoint);
  } else {
    ++pCurrentPoint;
  }
}

void ZOMB_AI::AttackOrGetHit() {
  const engine::GameObject* victim = obj_Attaked.get();
  if (!victim) return;
  if (victim->name() == "Drone") {
    if (scene().random().range(1, 3) == 2)
      startSequence(GetHit(10.0f));
    else
      startSequence(Attack());
  } else if (victim->name() == "Men" || victim->name() == "Women") {
    startSequence(Attack());
  }
}

engine::Sequence ZOMB_AI::Croach() {
  pEnable = false;
  ifSeeToTargetAttack = false;
  pSpeed = 0.0f;
  pSpeedRotate = 6.0f;
  fade("croach", 0.2f);
  spawn(voice_interest2);
  co_await engine::wait(clipLength("croach"));
  pEnable = true;
}

engine::Sequence ZOMB_AI::StopIfContact() {
  pEnable = false;
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 6.0f;
  fade("idle", 0.2f);
  co_await engine::wait(1.0);
  pEnable = true;
}

engine::Sequence ZOMB_AI::Attack() {
  pEnable = false;
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 6.0f;
  if (engine::GameObject* victim = obj_Attaked.get())
    foundation::send(*victim, "ChangeTarget", gameObject().handle(), Scope::Broadcast, Receiver::Optional);
  fade("attack", 0.2f);
  spawn(voice_attack);
  co_await engine::wait(0.5);
  if (engine::GameObject* victim = obj_Attaked.get(); victim && pCheckDist) {
    foundation::send(*victim, "GetHit", kBlow, Scope::Broadcast, Receiver::Optional);
    if (auto* pushed = victim->getComponent<engine::Rigidbody>()) {
      const glm::vec3 away = victim->transform().position() - transform().position();
      if (glm::dot(away, away) > 1e-8f)
        pushed->addForceAtPosition(glm::normalize(away) * kPush, transform().position(), engine::ForceMode::Impulse);
    }
  }
  co_await engine::wait(std::max(0.0f, clipLength("attack") - 0.5f));
  co_await strikeEnd();
}

engine::Sequence ZOMB_AI::strikeEnd() {
  fade("idle", 0.1f);
  co_await engine::wait(double(scene().random().range(0, 3)));
  pEnable = true;
}

engine::Sequence ZOMB_AI::GetHit(float damage) {
  pEnable = false;
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 4.0f;
  const std::string clip = reelClip();
  fade(clip, 0.2f);
  spawn(voice_auch);
  spawn(fx_gethit);
  ApplyDamage(damage);
  co_await engine::wait(clipLength(clip));
  pEnable = true;
}

// ---- damage and death ----

void ZOMB_AI::ApplyDamage(float damage) {
  // A zombie already dying (by a car or a fall, with health left) takes no more: it dies once.
  if (hitPoints <= 0.0f || !ifAlive) return;
  hitPoints -= damage;
  const bool killed = hitPoints <= 0.0f;
  afterDamage(killed);
  if (!killed) return;
  if (RandRot > 50.0f)
    DestroyRagdoll();
  else
    startSequence(Destroy());
}

void ZOMB_AI::markDead() {
  pEnable = false;
  ifAlive = false;
  ifSeeToTargetAttack = false;
  pSpeed = 0.0f;
  pSpeedRotate = 0.0f;
}

void ZOMB_AI::reportDeath() {
  if (engine::GameObject* generator = objGenerator.get()) {
    foundation::send(*generator, "Zomb_Count_Update", false, Scope::Broadcast, Receiver::Required);
    foundation::send(*generator, "Zomb_Count_Kill_Update", true, Scope::Broadcast, Receiver::Required);
  }
  if (!CheckPointObjname.empty())
    if (engine::GameObject* checkpoint = scene().find(CheckPointObjname))
      foundation::send(*checkpoint, "Detonate", {}, Scope::Broadcast, Receiver::Required);
}

engine::Sequence ZOMB_AI::Destroy() {
  if (!ifAlive) co_return;
  markDead();
  const int pick = scene().random().range(1, 4);
  fade(pick == 1 ? "destroy" : pick == 2 ? "destroy3" : "destroy2", 0.2f);
  spawn(voice_destroy);
  spawn(fx_destroy, -deathFxDrop());
  if (engine::Collider* volume = ownCollider()) volume->setEnabled(false);
  reportDeath();
  co_await engine::wait(5.0);
  coinDrop();
  co_await engine::wait(finalWait());
  Remove();
  pEnable = true;
}

void ZOMB_AI::coinDrop() {
  if (!undergoundAnimation.empty()) fade("undergound", 0.2f);
  spawn(fx_after_destroy, 0.5f);
  if (engine::GameObject* coin = spawn(fx_coin_bonus, 1.0f)) coin->setName("Coin_Bonus");
}

void ZOMB_AI::DestroyRagdoll() {
  if (!ifAlive) return;
  markDead();
  spawn(voice_destroy);
  if (engine::Collider* volume = ownCollider()) volume->setEnabled(false);
  reportDeath();
  afterRagdollReport();
  AddRagdoll();
  Remove();
  pEnable = true;
}

void ZOMB_AI::AddRagdoll() {
  const engine::GameObject* original = ObjRagdoll.get();
  if (!original) return;
  engine::GameObject& ragdoll = scene().instantiate(*original, transform().position(), transform().rotation());
  if (const engine::GameObject* posed = obj_Animate.get()) combat::CopyTransformsRecurse(*posed, ragdoll);
}

void ZOMB_AI::Remove() {
  if (engine::GameObject* idle = IdleTargetObj.get()) idle->destroy();
  gameObject().destroy();
}

void ZOMB_AI::onDestroy() {
  if (engine::GameObject* idle = IdleTargetObj.get()) idle->destroy();
}

}  // namespace characters

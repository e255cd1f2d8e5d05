#include "characters/ZMEN_AI.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/ZombieRules.h"
#include "combat/CombatSounds.h"
#include "combat/HitPoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/SceneMessages.h"

namespace characters {

namespace {

using foundation::Receiver;
using foundation::Scope;

constexpr float kSlowDrone = 10.0f;   // the drone's speed measure below which it can be hit
constexpr float kTouching = 0.5f;
constexpr float kStrikeReach = 2.0f;
constexpr float kHeightWindow = 4.0f;
// The part a heavy wound breaks, by the draw 5 to 8.
constexpr const char* kBrokenParts[] = {"PROP_FL_LUCH", "PROP_FR_LUCH", "CAM_LUCH", "UP_LUCH"};

bool isCivilian(const engine::GameObject& object) { return object.name() == "Men" || object.name() == "Women"; }

}  // namespace

using Z = ZMEN_AI;

void ZMEN_AI::describe(engine::ClassBuilder<ZMEN_AI>& c) {
  describeAs(c);
  c.field("ifGun", &Z::ifGun).field("Layer", &Z::Layer).field("Particle_Pistol", &Z::Particle_Pistol);
  c.field("ObjRagdoll", &Z::ObjRagdoll).field("Dist_to_Target_Max", &Z::Dist_to_Target_Max);
  c.field("IdleTargetObj", &Z::IdleTargetObj).field("RandRot", &Z::RandRot).field("ContactTrans", &Z::ContactTrans);
  c.field("ifContactToZomb", &Z::ifContactToZomb).field("Dist_Y_to_obj_Attack", &Z::Dist_Y_to_obj_Attack);
  c.op("ApplyDamage", &Z::ApplyDamage).op("GetHit", &Z::GetHit).op("ChangeTarget", &Z::ChangeTarget);
  c.op("UpdateSphere", &Z::UpdateSphere).op("StartWalk", &Z::StartWalk).op("StopMove", &Z::StopMove);
  c.op("StartAgressiveZombRun", &Z::StartAgressiveZombRun).op("RandomEventMove", &Z::RandomEventMove);
  c.op("RandomEventIdle", &Z::RandomEventIdle).op("GunShoot", &Z::GunShoot).op("Attack", &Z::Attack);
  c.op("StartJump", &Z::StartJump).op("Croach", &Z::Croach).op("StopIfContact", &Z::StopIfContact);
  c.op("Destroy", &Z::Destroy);
}

void ZMEN_AI::onStart() {
  combat::addCombatClips(scene());  // his shots sound like the weapons' guns
  engine::GameObject& idle = scene().createObject("IdleTargetObj");
  idle.transform().setPosition(transform().position());
  // A trigger, so that the target he wanders toward blocks nobody's way.
  idle.addComponent<engine::BoxCollider>().setTrigger(true);
  IdleTargetObj = idle.handle();
  startSequence(idleTargetLoop());
  obj_Attaked = IdleTargetObj;
  engine::Random& random = scene().random();
  Dist_to_Target_Max = random.range(15.0f, 20.0f);
  RandRot = random.range(0.0f, 100.0f);
  UpdateSphere();
  startWalking();
}

void ZMEN_AI::onDestroy() {
  if (engine::GameObject* idle = IdleTargetObj.get()) idle->destroy();
}

engine::Sequence ZMEN_AI::idleTargetLoop() {
  for (;;) {
    if (engine::GameObject* idle = IdleTargetObj.get()) {
      const glm::vec3 at = transform().position();
      engine::Random& random = scene().random();
      const int a = idleTargetOffset(random, 100);
      const int b = idleTargetOffset(random, 100);
      idle->transform().setPosition({at.x + float(a), 0.0f, at.z + float(b)});
    }
    co_await engine::wait(double(scene().random().range(3, 6)));
  }
}

void ZMEN_AI::UpdateSphere() {
  if (!scene().sequences().isRunning(m_sensing.id)) m_sensing.id = startSequence(senseLoop());
}

engine::Sequence ZMEN_AI::senseLoop() {
  while (ifAlive) {
    sensePass();
    co_await engine::wait(1.0);
  }
}

void ZMEN_AI::sensePass() {
  const glm::vec3 at = transform().position();
  for (engine::Collider* volume : engine::overlapSphere(scene(), at, Dist_to_Target_Max, std::uint32_t(Layer),
                                                           engine::QueryTriggers::Collide, engine::QueryStaticMeshes::Skip)) {
    engine::GameObject& other = volume->gameObject();
    const bool own = &other == &gameObject();
    const float distance = glm::distance(at, other.transform().position());
    if (!own && other.name() == "Drone" && distance < Dist_to_Target_Max) {
      // A clear line changes nothing; a wall in the way sends him back to his idle target.
      if (const auto hit = engine::raycastIgnoring(scene(), gameObject(), middleOf(gameObject()),
                                                   middleOf(other) - middleOf(gameObject()),
                                                   glm::distance(middleOf(gameObject()), middleOf(other)) + 0.5f,
                                                   engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore))
        obj_Attaked = hit->object && hit->object->name() == "Drone" ? hit->object->handle() : IdleTargetObj;
    }
    if (distance < kTouching) {
      ifContactToZomb = !own && isCivilian(other);
      if (ifContactToZomb) ContactTrans = other.handle();
    }
  }
}

void ZMEN_AI::onFrame() {
  if (goneOrDead(obj_Attaked.get())) obj_Attaked = IdleTargetObj;
  waypointLatch(1.0f, false, 0.75f);
  if (ifAlive) eventStep(scene().clock().deltaTime());
}

void ZMEN_AI::eventStep(float dt) {
  if (ifContactToZomb) {
    StartWalk();
    // Sidesteps the civilian he touches, on a heading of his own.
    if (const engine::GameObject* civilian = ContactTrans.get()) {
      const float yaw = glm::degrees(glm::yaw(civilian->transform().rotation()));
      transform().setRotation(glm::angleAxis(glm::radians(yaw + RandRot + 90.0f), glm::vec3(0, 1, 0)));
      moveForward(dt);
    }
    return;
  }
  const engine::GameObject* watched = obj_Attaked.get();
  glm::vec3 goal = transform().position();
  if (ifSeeToTargetAttack && watched)
    goal = watched->transform().position();
  else if (ifNotPatroll)
    goal = IdleTargetObj.get() ? IdleTargetObj.get()->transform().position() : goal;
  else if (const engine::GameObject* waypoint = target.get())
    goal = waypoint->transform().position();
  if (watched) {
    const glm::vec3 there = watched->transform().position();
    Dist_to_obj_Attack = glm::distance(transform().position(), there);
    Dist_Y_to_obj_Attack = std::abs(there.y - transform().position().y);
  }
  turnToward(goal, dt);
  moveForward(dt);
  if (!pEnable || !ifAlive) return;
  const bool inRange = watched && Dist_to_obj_Attack < Dist_to_Target_Max && Dist_Y_to_obj_Attack < kHeightWindow;
  if (inRange && ifGun)
    startSequence(GunShoot());
  else if (inRange && Dist_to_obj_Attack < kStrikeReach)
    startSequence(Attack());
  else if (inRange)
    StartAgressiveZombRun();
  else if (ifNotPatroll)
    StopMove();
  else
    StartWalk();
}

void ZMEN_AI::StartWalk() {
  ifSeeToTargetAttack = false;
  pSpeed = pSpeedWalk;
  pSpeedRotate = 6.0f;
  fade("maleWalk", 0.2f);
}

void ZMEN_AI::StopMove() {
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 6.0f;
  fade("maleIdle", 0.2f);
}

void ZMEN_AI::StartAgressiveZombRun() {
  ifSeeToTargetAttack = true;
  pSpeed = pSpeedRun;
  pSpeedRotate = 4.0f;
  fade("maleRun", 0.2f);
}

std::string ZMEN_AI::firingClip() const {
  if (gameObject().name() == "ZMen") return "maleFireRifle";
  if (gameObject().name() == "ZMen2") return "maleFirePistol";
  return {};
}

void ZMEN_AI::aim(float turning) {
  pEnable = false;
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = turning;
  if (const std::string clip = firingClip(); !clip.empty()) fade(clip, 0.2f);
}

engine::Sequence ZMEN_AI::GunShoot() {
  aim(10.0f);
  co_await engine::wait(0.2);
  spawn(voice_attack);
  if (engine::GameObject* flash = Particle_Pistol.get())
    if (auto* particles = flash->getComponent<engine::ParticleSystem>()) particles->play();
  engine::GameObject* drone = obj_Attaked.get();
  if (drone && drone->name() == "Drone" && fieldOf(*drone, "pSpeedReal", 0.0f) < kSlowDrone) {
    const int wound = scene().random().range(1, 9);
    const bool heavy = wound > 4;
    foundation::send(*drone, "GetHit", heavy ? 100.0f : 30.0f, Scope::Broadcast, Receiver::Optional);
    if (heavy && !drone->isDestroyed())
      foundation::send(*drone, "BrokeParts", std::string_view(kBrokenParts[wound - 5]), Scope::Broadcast,
                       Receiver::Optional);
    push(*drone, 5.0f);
  }
  co_await engine::wait(scene().random().range(0.7f, 1.3f));
  pEnable = true;
}

engine::Sequence ZMEN_AI::Attack() {
  aim(6.0f);
  co_await engine::wait(0.2);
  spawn(voice_attack);
  if (engine::GameObject* victim = obj_Attaked.get()) strike(*victim, 30.0f, 5.0f);
  co_await engine::wait(scene().random().range(0.7f, 1.5f));
  pEnable = true;
}

engine::Sequence ZMEN_AI::StartJump() {
  pEnable = false;
  fade("maleJump", 0.2f);
  co_await engine::wait(1.2);
  pEnable = true;
}

engine::Sequence ZMEN_AI::Croach() {
  pEnable = false;
  fade("maleCrouch", 0.2f);
  spawn(voice_interest2);
  co_await engine::wait(clipLength("maleCrouch"));
  pEnable = true;
}

engine::Sequence ZMEN_AI::StopIfContact() {
  pEnable = false;
  fade("maleIdle", 0.2f);
  co_await engine::wait(1.0);
  pEnable = true;
}

engine::Sequence ZMEN_AI::GetHit(float damage) {
  pEnable = false;
  ifSeeToTargetAttack = true;
  pSpeed = 0.0f;
  pSpeedRotate = 4.0f;
  fade("maleGetHit", 0.2f);
  spawn(voice_auch);
  spawn(fx_gethit);
  ApplyDamage(damage);
  co_await engine::wait(clipLength("maleGetHit"));
  pEnable = true;
}

void ZMEN_AI::ApplyDamage(float damage) {
  if (combat::takeDamage(hitPoints, damage)) startSequence(Destroy());
}

engine::Sequence ZMEN_AI::Destroy() {
  pEnable = false;
  ifAlive = false;
  ifSeeToTargetAttack = false;
  pSpeed = 0.0f;
  pSpeedRotate = 0.0f;
  static constexpr const char* kDeaths[] = {"maleDeath01", "maleDeath02", "maleDeath03"};
  fade(kDeaths[scene().random().range(0, 3)], 0.2f);
  spawn(voice_destroy);
  spawn(fx_destroy, 0.65f);
  if (engine::Collider* volume = ownCollider()) volume->setEnabled(false);
  co_await engine::wait(5.0);
  co_await engine::wait(3.0);
  pEnable = true;
  gameObject().destroy();  // his idle target goes with him (onDestroy)
}

}  // namespace characters

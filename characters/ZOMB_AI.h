#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "characters/LoopId.h"
#include "characters/ZombieRules.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Animation;
class Collider;
}  // namespace engine

namespace characters {

/// An ordinary zombie: it rises out of the ground, walks its four waypoints or stands about,
/// senses the drone, civilians and other zombies four times a second, runs at a victim it can
/// see, strikes it within 1.5 m, reels when hit, steers away from walls and zombies with two
/// feelers, and dies animated (leaving a coin pickup) or as a ragdoll. Every death is reported
/// once to "Zomby_Generator". Distances in metres, speeds in m/s, waits in seconds of game time.
class ZOMB_AI : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<ZOMB_AI>& c);

  float hitPoints = 100.0f;
  float Dist_to_Target_Max = 15.0f;  ///< sensing radius and the farthest chase
  float pSpeedWalk = 1.3f, pSpeedRun = 3.3f;
  float pSpeedRotate = 0.0f;         ///< turning factor per second; every action sets it
  int pRotContactRay = 35;           ///< avoidance turn: 5 × this degrees per second, signed
  int Layer = -1;                    ///< layers of the sensing sphere and the feelers (bit mask)
  bool ifNotPatroll = false;         ///< stands about instead of walking the waypoints
  engine::ObjectHandle target1, target2, target3, target4;
  int pCurrentPoint = 1;             ///< the waypoint (1..4) walked to
  bool pCheckDist = false;           ///< the victim is within striking reach (every frame)
  std::string CheckPointObjname;     ///< told "Detonate" when this zombie dies; empty: none
  engine::ObjectHandle Point_Ray_Left_obj, Point_Ray_Right_obj;  ///< feeler end points
  engine::ObjectHandle obj_Animate;  ///< the animated body
  engine::ObjectHandle obj_Attaked;  ///< the victim, or the idle target when there is none
  /// Clip references registered on the body under "idle", "walk", "run", "hit", "attack",
  /// "destroy", "destroy2", "destroy3", "start" and "undergound"; empty keeps the body's own.
  std::string idleAnimation, walkAnimation, runAnimation, hitAnimation, attackAnimation, destroyAnimation,
      destroyAnimation2, destroyAnimation3, startAnimation, undergoundAnimation;
  engine::Prefab voice_idle, voice_auch, voice_interest2, voice_attack, voice_destroy, voice_destroy_car;
  engine::Prefab fx_gethit, fx_destroy, fx_after_destroy, fx_coin_bonus;
  engine::Prefab ObjRagdoll;         ///< the ragdoll made on a ragdoll death

  // State, readable by name for probes.
  bool pEnable = true;               ///< free to choose an action
  bool ifAlive = true;
  bool ifSeeToTargetAttack = true;   ///< steers toward the victim rather than the waypoint
  float pSpeed = 0.0f;
  float RandRot = 0.0f;              ///< above 50 the zombie dies as a ragdoll
  bool ifContactToZomb = false, ifContactToBuild = false;
  float Dist_to_obj_Attack = 0.0f, Dist_Y_to_obj_Attack = 0.0f;
  engine::ObjectHandle IdleTargetObj, ContactTrans, objGenerator, target, LastTarget;
  bool pFlag = true;                 ///< waypoint-switch latch

  void ApplyDamage(float damage);
  /// Reels: plays the pain clip, then applies the damage.
  engine::Sequence GetHit(float damage);
  /// The next waypoint of the loop.
  void ChangeTarget();
  /// Starts the sensing loop when none runs (a reactivated zombie has lost it).
  void UpdateSphere();
  void StartWalk();
  void StopMove();
  void StartAgressiveZombRun();
  void RandomEventMove() { StartWalk(); }
  void RandomEventIdle() { StopMove(); }
  /// For animation events: a drone is struck or, at even odds, strikes back; a person is struck.
  void AttackOrGetHit();
  engine::Sequence Croach();
  engine::Sequence StopIfContact();
  /// The strike: the blow (30) lands 0.5 s in if the victim is still in reach.
  engine::Sequence Attack();
  /// The animated death; the coin pickup appears 5 s later.
  engine::Sequence Destroy();
  /// The ragdoll death, at once; does nothing to a dead zombie.
  void DestroyRagdoll();
  /// Makes the ragdoll in the body's pose.
  void AddRagdoll();
  /// Removes the idle target and the zombie.
  void Remove();

protected:
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  // What the boss does otherwise.
  virtual float earthRaise() const { return 0.5f; }
  virtual engine::Sequence idleSound();
  virtual double idleTargetWait() { return 3.0; }
  virtual double senseInterval() const { return 0.25; }
  virtual void sensePass();
  virtual void eventStep(float dt);
  virtual engine::Sequence strikeEnd();
  virtual float deathFxDrop() const { return 0.65f; }
  virtual bool waypointsPaused() const { return ifContactToZomb || ifContactToBuild; }
  virtual std::string reelClip() const { return "damage"; }
  virtual void afterDamage(bool killed) { (void)killed; }
  virtual void afterRagdollReport() {}
  virtual void coinDrop();
  virtual double finalWait() const { return 2.0; }
  virtual void onRise() {}
  virtual void drawSenseRadius() {}
  virtual void startRanged() {}

  // Shared by both kinds.
  engine::Animation* body() const;
  void fade(const std::string& clip, float seconds);
  float clipLength(const std::string& clip);
  engine::GameObject* spawn(const engine::Prefab& original, float raise = 0.0f);
  engine::Collider* ownCollider() const;
  bool isOwn(const engine::GameObject& object) const;
  glm::vec3 eye() const;
  /// The line to `victim`: its first hit decides the victim (a person or drone) or puts the idle
  /// target back (a wall); a clear line changes nothing.
  void lookAtVictim(engine::GameObject& victim);
  void steer(float dt);
  void act(ZombieChoice choice);
  void reportDeath();
  void markDead();
  bool patrolling() const { return !ifNotPatroll; }
  void waypointSwitch();

private:
  engine::Sequence start();
  engine::Sequence rise();
  engine::Sequence idleTargetLoop();
  engine::Sequence groundCheck();
  engine::Sequence senseLoop();
  void registerClips();
  engine::ObjectHandle waypoint(int number) const;

  LoopId m_sensing;
};

}  // namespace characters

#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {
class Animation;
}

namespace characters {

class AutoWayPoint;

/// A gunner: walks the waypoint graph through its character controller, spots its target (the
/// object tagged "Player") by line of sight within `attackRange`, closes in, turns onto it and
/// sends "Fire" to the weapon it carries, searches for a target it lost for 3 s and then resumes
/// its patrol. "SetSpeed" tells its animation companion how fast it walks. Metres, m/s, degrees.
class AI : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<AI>& c) { describeAs(c); }

  float speed = 3.0f;
  float rotationSpeed = 5.0f;          ///< turning factor per second
  float shootRange = 15.0f;
  float attackRange = 30.0f;           ///< sight range
  float shootAngle = 4.0f;             ///< fires only this near its forward axis
  float dontComeCloserRange = 5.0f;    ///< within it, it only turns
  float delayShootTime = 0.35f;        ///< from the "shoot" clip's start to the shot
  float pickNextWaypointDistance = 2.0f;
  engine::ObjectHandle target;

  virtual bool CanSeeTarget() const;
  engine::Sequence Patrol();
  virtual engine::Sequence AttackPlayer();
  virtual engine::Sequence SearchPlayer(glm::vec3 position);
  virtual engine::Sequence Shoot();
  void RotateTowards(glm::vec3 position);
  void MoveTowards(glm::vec3 position);

protected:
  template <class T>
  static void describeAs(engine::ClassBuilder<T>& c);
  void onStart() override;

  /// The tag its target is found by.
  virtual const char* targetTag() const { return "Player"; }
  /// Whether the sight test first asks for a target at all.
  virtual bool checksForTarget() const { return true; }
  /// One step of its sequences: a frame.
  virtual engine::Sequence pause();
  /// One patrol step toward the waypoint `goal` after choosing it: attack what it sees, walk on.
  virtual engine::Sequence patrolStep(engine::ObjectHandle goal);
  /// How far the turn toward a goal goes in this frame, as a spherical interpolation factor.
  virtual float turnFactor() const;
  /// Top speed of MoveTowards (m/s).
  virtual float moveSpeed() const { return speed; }
  /// The distance beyond which an attack on a target still in sight ends.
  virtual float attackLimit() const { return 3.0f * shootRange; }
  /// Called as it closes in on a target in sight.
  virtual void engaging() {}
  /// Called when the search for a lost target did not find it again, before the attack ends.
  virtual void searchFailed() {}
  /// A target gone while attacking: true ends the attack.
  virtual bool targetGone() { return true; }

  /// Whether the line from the character's chest to `seen`, no longer than `range`, over the
  /// `layers`, meets `seen` first.
  bool lineReaches(const engine::GameObject& seen, float range, std::uint32_t layers) const;
  engine::Animation* animation() const;

private:
  AutoWayPoint* PickNextWaypoint(AutoWayPoint& node) const;
  void turn(glm::vec3 flat);
};

/// The older gunner: its target is found by the tag "Anim_Cube", and it needs one.
class AIold : public AI {
public:
  static void describe(engine::ClassBuilder<AIold>& c) { describeAs(c); }

protected:
  const char* targetTag() const override { return "Anim_Cube"; }
  bool checksForTarget() const override { return false; }
};

template <class T>
void AI::describeAs(engine::ClassBuilder<T>& c) {
  c.field("speed", static_cast<float T::*>(&AI::speed)).field("rotationSpeed", static_cast<float T::*>(&AI::rotationSpeed));
  c.field("shootRange", static_cast<float T::*>(&AI::shootRange)).field("attackRange", static_cast<float T::*>(&AI::attackRange));
  c.field("shootAngle", static_cast<float T::*>(&AI::shootAngle));
  c.field("dontComeCloserRange", static_cast<float T::*>(&AI::dontComeCloserRange));
  c.field("delayShootTime", static_cast<float T::*>(&AI::delayShootTime));
  c.field("pickNextWaypointDistance", static_cast<float T::*>(&AI::pickNextWaypointDistance));
  c.field("target", static_cast<engine::ObjectHandle T::*>(&AI::target));
  c.op("AttackPlayer", &AI::AttackPlayer).op("SearchPlayer", &AI::SearchPlayer).op("Shoot", &AI::Shoot);
}

}  // namespace characters

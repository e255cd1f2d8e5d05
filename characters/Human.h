#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Animation;
class Collider;
}  // namespace engine

namespace characters {

/// What the people of the mission scenes share: health, the free-to-act and alive flags, a loop
/// of four waypoints, turning toward a steering point and walking along the forward axis, clips
/// played on the animated body, and sound and effect templates made where the person stands.
/// Distances in metres, speeds in m/s, turning factors per second, waits in seconds of game time.
class Human : public engine::Behaviour {
public:
  float hitPoints = 100.0f;
  bool ifNotPatroll = false;           ///< no waypoints
  bool ifSportsmen = false;            ///< runs wherever others walk
  float pSpeedWalk = 1.3f, pSpeedRun = 3.3f;
  engine::ObjectHandle target1, target2, target3, target4;
  int pCurrentPoint = 1;               ///< the waypoint (1..4) walked to
  engine::ObjectHandle obj_Animate;    ///< the animated body
  engine::Prefab voice_auch, voice_interest, voice_interest2, voice_interest3, voice_attack, voice_destroy;
  engine::Prefab fx_gethit, fx_destroy;

  // State, readable by name for probes.
  engine::ObjectHandle target;         ///< the waypoint numbered pCurrentPoint
  engine::ObjectHandle obj_Attaked;    ///< what the person watches or shoots at
  float Dist_to_obj_Attack = 0.0f;
  bool isFear = false;                 ///< frightened: true for 10 s after each hurt
  float pRandomMoveFear = 0.0f;        ///< below 0.2 flees at a fearful walk, above it runs
  float pSpeed = 0.0f, pSpeedRotate = 0.0f;
  bool ifSeeToTargetAttack = true;     ///< steers toward obj_Attaked rather than the waypoint
  bool pEnable = true;                 ///< free to choose an action
  bool ifAlive = true;
  bool pFlag = true;                   ///< waypoint-switch latch

  /// The next waypoint of the loop 1→2→3→4→1 (any other number only grows by one).
  void nextTarget();

protected:
  Human() = default;
  Human(const Human&) = default;

  template <class T>
  static void describeAs(engine::ClassBuilder<T>& c);

  engine::Animation* body() const;
  /// Cross-fades the body to `clip`; false when there is no body or no such clip.
  bool fade(const std::string& clip, float seconds);
  /// The clip's length, 0 without a body or clip.
  float clipLength(const std::string& clip) const;
  /// A copy of the template at the person, `lower` metres down, turned as the person.
  void spawn(const engine::Prefab& original, float lower = 0.0f);
  engine::Collider* ownCollider() const;
  /// The middle of the object's collision volume, or its position when it has none.
  static glm::vec3 middleOf(const engine::GameObject& object);
  /// The object the line from this person's middle to `other`'s middle hits first, passing
  /// over this person's own volumes and over triggers; none when it hits nothing.
  engine::GameObject* firstOnLineTo(const engine::GameObject& other) const;
  /// Whether `object` is gone or its collision volume is off (a dead body).
  static bool goneOrDead(const engine::GameObject* object);

  /// The watched object when ifSeeToTargetAttack is set, else 5 m along +x and +z when not
  /// patrolling, else the waypoint.
  glm::vec3 steeringPoint() const;
  /// Turns toward `point` by spherical interpolation with factor dt × pSpeedRotate, keeping
  /// only the turn about the vertical axis.
  void turnToward(glm::vec3 point, float dt);
  void moveForward(float dt);
  /// Advances the waypoint within `advanceWithin` m (`inclusive`: at that distance too) and
  /// re-arms once the next is farther than `rearmBeyond`.
  void waypointLatch(float advanceWithin, bool inclusive, float rearmBeyond);
  /// Sends "GetHit" with `damage` to `victim` and its children and pushes its body by
  /// `impulse` along the line from this person, applied at this person's position.
  void strike(engine::GameObject& victim, float damage, float impulse);
  /// Pushes `victim`'s body by `impulse` along the line from this person, at this person.
  void push(engine::GameObject& victim, float impulse);
  /// isFear for 10 s; overlapping ones each end 10 s after their own start.
  engine::Sequence fear();
  /// The start shared by all: walking speed and the first waypoint.
  void startWalking();
  /// A float setting `field` of one of `object`'s behaviours, read by name; `otherwise` when
  /// none has it.
  static float fieldOf(const engine::GameObject& object, std::string_view field, float otherwise);

private:
  engine::ObjectHandle waypoint(int number) const;
};

template <class T>
void Human::describeAs(engine::ClassBuilder<T>& c) {
  using H = engine::ObjectHandle;
  using P = engine::Prefab;
  c.field("hitPoints", static_cast<float T::*>(&Human::hitPoints));
  c.field("ifNotPatroll", static_cast<bool T::*>(&Human::ifNotPatroll));
  c.field("ifSportsmen", static_cast<bool T::*>(&Human::ifSportsmen));
  c.field("pSpeedWalk", static_cast<float T::*>(&Human::pSpeedWalk));
  c.field("pSpeedRun", static_cast<float T::*>(&Human::pSpeedRun));
  c.field("target1", static_cast<H T::*>(&Human::target1)).field("target2", static_cast<H T::*>(&Human::target2));
  c.field("target3", static_cast<H T::*>(&Human::target3)).field("target4", static_cast<H T::*>(&Human::target4));
  c.field("pCurrentPoint", static_cast<int T::*>(&Human::pCurrentPoint));
  c.field("obj_Animate", static_cast<H T::*>(&Human::obj_Animate));
  c.field("voice_auch", static_cast<P T::*>(&Human::voice_auch));
  c.field("voice_interest", static_cast<P T::*>(&Human::voice_interest));
  c.field("voice_interest2", static_cast<P T::*>(&Human::voice_interest2));
  c.field("voice_interest3", static_cast<P T::*>(&Human::voice_interest3));
  c.field("voice_attack", static_cast<P T::*>(&Human::voice_attack));
  c.field("voice_destroy", static_cast<P T::*>(&Human::voice_destroy));
  c.field("fx_gethit", static_cast<P T::*>(&Human::fx_gethit)).field("fx_destroy", static_cast<P T::*>(&Human::fx_destroy));
  c.field("target", static_cast<H T::*>(&Human::target)).field("obj_Attaked", static_cast<H T::*>(&Human::obj_Attaked));
  c.field("Dist_to_obj_Attack", static_cast<float T::*>(&Human::Dist_to_obj_Attack));
  c.field("isFear", static_cast<bool T::*>(&Human::isFear));
  c.field("pRandomMoveFear", static_cast<float T::*>(&Human::pRandomMoveFear));
  c.field("pSpeed", static_cast<float T::*>(&Human::pSpeed));
  c.field("pSpeedRotate", static_cast<float T::*>(&Human::pSpeedRotate));
  c.field("ifSeeToTargetAttack", static_cast<bool T::*>(&Human::ifSeeToTargetAttack));
  c.field("pEnable", static_cast<bool T::*>(&Human::pEnable)).field("ifAlive", static_cast<bool T::*>(&Human::ifAlive));
  c.field("pFlag", static_cast<bool T::*>(&Human::pFlag));
}

}  // namespace characters

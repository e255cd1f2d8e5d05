#pragma once

#include <string>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {
class Animation;
class NavMeshAgent;
}  // namespace engine

namespace characters {

/// A zombie that finds its way over the navigation mesh: it stands while the object tagged
/// "Player" is 30.5 m away or more, walks up to it inside that, and within 5 m attacks at most
/// once per `deley` seconds, the blow landing only when the attack clip is 0.9 to 1.1 s in.
class AI_NAV_Zomb : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<AI_NAV_Zomb>& c);

  float seeDistance = 30.5f;     ///< beyond it the zombie stands (m)
  float attackDistance = 5.0f;   ///< within it the zombie attacks (m)
  float deley = 1.0f;            ///< seconds between attack checks
  float damage = 5.0f;           ///< centre of the blow's damage, which varies by ±5
  float animMin = 0.9f, animMax = 1.1f;  ///< play positions (s) of the attack clip where the blow lands
  std::string idleAnimation, walkAnimation, attackAnimation;  ///< clip references: "idle", "walk", "attack"
  std::string attackSound, preAttackSound;  ///< clip names played at the zombie
  engine::ObjectHandle target;   ///< the object tagged "Player"
  float time = 0.0f;             ///< game time of the next attack check
  float pTtime = 0.0f;           ///< attack clip position at the last check

protected:
  void onStart() override;
  void onPhysicsStep() override;

private:
  engine::Animation* animation() const;
  engine::NavMeshAgent* agent() const;
};

}  // namespace characters

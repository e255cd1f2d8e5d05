#pragma once

#include <string>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Animation;
class NavMeshAgent;
}  // namespace engine

namespace characters {

/// A horse that shies away from the drone on the navigation mesh: it stands while the drone is
/// farther than 20.5 m, walks away (2 m/s) inside that, gallops away (7 m/s) within 10 m, and
/// neighs every 3 to 6 s while the drone is near. A gait is chosen at most once per clip length.
class AI_NAV_Horse : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<AI_NAV_Horse>& c);

  float seeDistance = 20.5f;            ///< beyond it the horse stands (m)
  float runDistance = 10.0f;            ///< within it the horse gallops (m)
  float pDistance = 100.0f;             ///< last distance to the drone (m)
  bool pEnable = true;                  ///< free to start a gait
  engine::ObjectHandle target;          ///< the scene object named "Drone"
  engine::ObjectHandle loockAt;         ///< pivot turned toward the drone when a gait starts
  engine::ObjectHandle loockInvertTarget;  ///< where it runs to: held by loockAt on the far side
  std::string idleAnimation, walkAnimation, runAnimation;  ///< clip references: "idle", "walk", "run"
  engine::ObjectHandle aSource;         ///< object with the AudioSource of the hooves; none: its own
  std::string WalkSound, RunSound;      ///< looped while walking / galloping
  engine::Prefab IgagaSoundInst;        ///< the neigh
  float damage = 5.0f;                  ///< of its kick (Attack)
  float deley = 1.0f, animMin = 0.9f, animMax = 1.1f;  ///< kept for the scene; the horse reads none

  /// The kick: "ApplyDamage" with `damage` to the drone.
  void Attack();

protected:
  void onStart() override;
  void onFrame() override;

private:
  engine::Sequence gait(const char* clip, float speed, const std::string& sound, float pitch);
  engine::Sequence stand();
  engine::Sequence neigh();
  engine::Animation* animation() const;
  engine::NavMeshAgent* agent() const;
};

}  // namespace characters

#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// On a car body: a zombie (a collider whose name holds "Zomby", the boss too) that first
/// touches the body is sent "ApplyDamage" 10. The body's solid collider meets moving bodies;
/// a trigger collider on it meets the zombies, which carry no body.
class car_collision_event : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<car_collision_event>&) {}

  static constexpr float kRamDamage = 10.0f;

protected:
  void onCollisionEnter(const engine::Collision& collision) override;
  void onTriggerEnter(engine::Collider& other) override;

private:
  void touched(engine::Collider& other);
};

}  // namespace world

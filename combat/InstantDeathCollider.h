#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace combat {

/// A kill zone: its collider (a box is added when the object has none) becomes a trigger, and
/// whatever enters it is removed at once, with the whole object of its body; a walking player
/// takes 10000 damage instead.
class InstantDeathCollider : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<InstantDeathCollider>&) {}

  static constexpr float kPlayerDamage = 10000.0f;

protected:
  void onAwake() override;
  void onTriggerEnter(engine::Collider& other) override;
};

/// The same kill zone under its second name.
class InstantDeathCollider1 : public InstantDeathCollider {
public:
  static void describe(engine::ClassBuilder<InstantDeathCollider1>&) {}
};

}  // namespace combat

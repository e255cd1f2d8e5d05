#pragma once

#include <initializer_list>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {
class Animation;
}

namespace characters {

/// A gunner's animation companion: "idle", "walk" and "run" loop under "shoot", which plays once;
/// "SetSpeed" cross-fades to "run" above `minimumRunSpeed` m/s and to "idle" otherwise.
class AIAnimation : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<AIAnimation>& c) { describeAs(c); }

  float minimumRunSpeed = 1.0f;

  void SetSpeed(float speed);

protected:
  template <class T>
  static void describeAs(engine::ClassBuilder<T>& c) {
    c.field("minimumRunSpeed", static_cast<float T::*>(&AIAnimation::minimumRunSpeed));
    c.op("SetSpeed", &AIAnimation::SetSpeed);
  }
  void onStart() override;
  engine::Animation* animation() const;
  /// Every clip loops but `once`, which plays once over the clips `under` (layer -1); all stop.
  void prepareClips(const char* once, std::initializer_list<const char*> under);
};

/// The same companion, for the second kind of gunner.
class AIAnimation1 : public AIAnimation {
public:
  static void describe(engine::ClassBuilder<AIAnimation1>& c) { describeAs(c); }
};

/// The zombie gunner's companion: "ZombieIdleA", "ZombieLimpWalk" and "ZombieRun" loop under
/// "ZombieAttack"; "SetSpeed" picks the run above 3 m/s, the limp at any lower speed, the idle at
/// none.
class AIAnimation_zomby : public AIAnimation {
public:
  static void describe(engine::ClassBuilder<AIAnimation_zomby>& c) { c.op("SetSpeed", &AIAnimation_zomby::SetSpeed); }
  AIAnimation_zomby() { minimumRunSpeed = 3.0f; }

  void SetSpeed(float speed);

protected:
  void onStart() override;
};

}  // namespace characters

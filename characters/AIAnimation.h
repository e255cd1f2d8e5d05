#pragma once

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
};

/// The same companion, for the second kind of gunner.
class AIAnimation1 : public AIAnimation {
public:
  static void describe(engine::ClassBuilder<AIAnimation1>& c) { describeAs(c); }
};

}  // namespace characters

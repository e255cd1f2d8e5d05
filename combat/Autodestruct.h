#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace combat {

/// Removes its object `TimeDestrucy` whole seconds after it was made (spent effects, wrecks).
class Autodestruct : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Autodestruct>& c) { c.field("TimeDestrucy", &Autodestruct::TimeDestrucy); }
  int TimeDestrucy = 0;

protected:
  void onStart() override;
};

/// Removes its object `TimeDestrucy` seconds after it was made (one-shot sounds).
class Autodestruct_Sound : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Autodestruct_Sound>& c) {
    c.field("TimeDestrucy", &Autodestruct_Sound::TimeDestrucy);
  }
  float TimeDestrucy = 0.0f;

protected:
  void onStart() override;
};

/// After `TimeDestrucy` whole seconds makes `AfterDestroy` 1 m above its object, turned like it,
/// and removes the object (a ragdoll giving way to a corpse or a pickup).
class Autodestruct_ragdoll : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Autodestruct_ragdoll>& c);
  int TimeDestrucy = 0;
  engine::Prefab AfterDestroy;

protected:
  void onStart() override;

private:
  engine::Sequence expire();
};

}  // namespace combat

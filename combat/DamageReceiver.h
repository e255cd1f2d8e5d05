#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace combat {

/// A destructible prop: at 0 hit points its first particle emitter starts (fire, smoke) and
/// `detonationDelay` seconds later it explodes, leaving `explosion` and its wreck
/// `deadReplacement`, which goes on with the prop's speed and spin.
class DamageReceiver : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<DamageReceiver>& c) { describeAs(c); }

  float hitPoints = 100.0f;
  float detonationDelay = 0.0f;    ///< seconds between dying and exploding
  engine::Prefab explosion;        ///< made where it explodes
  engine::Prefab deadReplacement;  ///< the wreck, a rigid body

  /// Subtracts `damage` hit points (ignored once dead); at 0 or below it starts burning and
  /// explodes after detonationDelay.
  void ApplyDamage(float damage);
  /// Sends "Detonate" to this object and the objects below it.
  void DelayedDetonate();
  /// Explodes now, once.
  void Detonate();

protected:
  template <class T>
  static void describeAs(engine::ClassBuilder<T>& c);

private:
  engine::Sequence burn();
};

template <class T>
void DamageReceiver::describeAs(engine::ClassBuilder<T>& c) {
  using B = DamageReceiver;
  c.field("hitPoints", static_cast<float T::*>(&B::hitPoints));
  c.field("detonationDelay", static_cast<float T::*>(&B::detonationDelay));
  c.field("explosion", static_cast<engine::Prefab T::*>(&B::explosion));
  c.field("deadReplacement", static_cast<engine::Prefab T::*>(&B::deadReplacement));
  c.op("ApplyDamage", &B::ApplyDamage).op("DelayedDetonate", &B::DelayedDetonate).op("Detonate", &B::Detonate);
}

/// The same prop under its second name.
class DamageReceiver1 : public DamageReceiver {
public:
  static void describe(engine::ClassBuilder<DamageReceiver1>& c) { describeAs(c); }
};

}  // namespace combat

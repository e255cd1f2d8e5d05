#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Collider;
}

namespace combat {

/// Launches its projectile along its forward axis at `initialSpeed` on "Fire", at most once per
/// `reloadTime`, while `ammoCount` lasts (never refilled). The projectile passes through the
/// carrier's collider (`parentObj_not_collider`). Each launch tells the rockets left ("UpdateRockets")
/// to everything under the launcher's root, where an ammunition strip may listen.
class RocketLauncher : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<RocketLauncher>& c) {
    describeAs(c);
    c.field("parentObj_not_collider", &RocketLauncher::parentObj_not_collider);
  }

  engine::Prefab projectile;   ///< a rigid body
  float initialSpeed = 20.0f;  ///< m/s
  float reloadTime = 0.5f;     ///< seconds between launches
  int ammoCount = 20;
  float lastShot = -10.0f;     ///< game time of the last launch
  engine::ObjectHandle parentObj_not_collider;

  void Fire();

protected:
  template <class T>
  static void describeAs(engine::ClassBuilder<T>& c);
  /// The collider the projectiles pass through, or nullptr.
  virtual const engine::Collider* carrierCollider() const;
};

template <class T>
void RocketLauncher::describeAs(engine::ClassBuilder<T>& c) {
  using L = RocketLauncher;
  c.field("projectile", static_cast<engine::Prefab T::*>(&L::projectile));
  c.field("initialSpeed", static_cast<float T::*>(&L::initialSpeed));
  c.field("reloadTime", static_cast<float T::*>(&L::reloadTime));
  c.field("ammoCount", static_cast<int T::*>(&L::ammoCount));
  c.field("lastShot", static_cast<float T::*>(&L::lastShot));
  c.op("Fire", &L::Fire);
}

/// A launcher whose projectiles pass through the collider of its root object.
class RocketLauncher1 : public RocketLauncher {
public:
  static void describe(engine::ClassBuilder<RocketLauncher1>& c) { describeAs(c); }

protected:
  const engine::Collider* carrierCollider() const override;
};

}  // namespace combat

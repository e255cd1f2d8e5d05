#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace combat {

/// A rocket or fireball in flight: on its first contact it leaves its blast where it struck and
/// ends; unspent, it ends after its time-out. A strike closer than its arming distance to where it
/// was launched ends it without a blast, so a rocket fired from a drone resting on the ground does
/// not blow up the drone that fired it. Ending lets its smoke trail (its first particle
/// emitter, with every child) go on where it is and fade.
class Projectile : public engine::Behaviour {
public:
  engine::Prefab explosion;  ///< the blast left where it strikes
  float timeOut = 3.0f;      ///< seconds of flight before it ends unspent
  float armingDistance = 0;  ///< metres it must fly before a strike leaves its blast

  /// Ends the projectile now.
  void Kill();

protected:
  Projectile() = default;
  Projectile(const Projectile&) = default;

  template <class T>
  static void describeAs(engine::ClassBuilder<T>& c);

  /// Leaves the blast (and marks) of a strike at `point`, whose surface faces `normal`.
  virtual void burst(const glm::vec3& point, const glm::vec3& normal) = 0;

  void onStart() override;
  void onCollisionEnter(const engine::Collision& collision) override;

private:
  engine::Sequence expire();
  bool m_spent = false;
  glm::vec3 m_launchPoint{0.0f};
};

template <class T>
void Projectile::describeAs(engine::ClassBuilder<T>& c) {
  c.field("explosion", static_cast<engine::Prefab T::*>(&Projectile::explosion));
  c.field("timeOut", static_cast<float T::*>(&Projectile::timeOut));
  c.field("armingDistance", static_cast<float T::*>(&Projectile::armingDistance));
  c.op("Kill", &Projectile::Kill);
}

/// A rocket with three blasts to choose from, drawn when it is made; 4 s of flight. Its blast
/// turns its back to the struck surface.
class Rocket : public Projectile {
public:
  Rocket() { timeOut = 4.0f; }
  static void describe(engine::ClassBuilder<Rocket>& c);
  engine::Prefab explosion_2, explosion_3;
  int pRandomFire = 1;  ///< the blast it leaves, 1 to 3

protected:
  void onAwake() override;
  void burst(const glm::vec3& point, const glm::vec3& normal) override;
};

/// A rocket whose blast stands up from the struck surface.
class Rocket1 : public Projectile {
public:
  static void describe(engine::ClassBuilder<Rocket1>& c) { describeAs(c); }

protected:
  void burst(const glm::vec3& point, const glm::vec3& normal) override;
};

/// A zombie's fireball: its blast stands where the ball was, in a fixed turn.
class Fire_Ball_Zomb : public Projectile {
public:
  static void describe(engine::ClassBuilder<Fire_Ball_Zomb>& c) { describeAs(c); }
  /// The blast's turn: half a turn about the axis between up and forward.
  static inline const glm::quat kBlastTurn{0.0f, 0.0f, 0.70710678f, 0.70710678f};

protected:
  void burst(const glm::vec3& point, const glm::vec3& normal) override;
};

/// A fireball that also scorches where it strikes (`sled`, 0.15 m above the point).
class Fire_Ball1 : public Fire_Ball_Zomb {
public:
  static void describe(engine::ClassBuilder<Fire_Ball1>& c) {
    describeAs(c);
    c.field("sled", &Fire_Ball1::sled);
  }
  engine::Prefab sled;

protected:
  void burst(const glm::vec3& point, const glm::vec3& normal) override;
};

}  // namespace combat

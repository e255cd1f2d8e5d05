#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {
class Collider;
}

namespace combat {

/// A blast, made where something explodes: in its first frame it hurts and pushes what lies
/// within `explosionRadius`, by distance (full at the centre, nothing at the radius), plays its
/// particle emitter for a moment and goes `explosionTimeout` seconds after it was made. The
/// members of the family (below) differ in whom they hurt, by which message, and how they push.
class Explosion : public engine::Behaviour {
public:
  float explosionRadius = 5.0f;   ///< metres
  float explosionPower = 10.0f;   ///< push at the centre (an impulse or a force, by the member)
  float explosionDamage = 100.0f; ///< damage at the centre
  float explosionTimeout = 2.0f;  ///< seconds from being made to being removed

  /// Lifts what the blast pushes: the push points from this far below the centre (metres).
  static constexpr float kUpwardsModifier = 3.0f;

protected:
  /// Who is hurt and how a member pushes.
  enum class Targets { Everything, NotZombies, InLayers, RigidbodiesOnly, Nobody };
  enum class Message { ApplyDamage, GetHit };
  struct Style {
    Targets targets = Targets::Everything;
    Message message = Message::ApplyDamage;
    engine::ForceMode push = engine::ForceMode::Impulse;
    float emissionSeconds = 0.5f;  ///< how long its particle emitter plays (0: not at all)
  };

  explicit Explosion(Style style) : m_style(style) {}
  Explosion(const Explosion&) = default;

  template <class T>
  static void describeAs(engine::ClassBuilder<T>& c, const char* lifeField);
  /// The layers a member affects (all but for the layered member).
  virtual std::uint32_t affectedLayers() const;

  void onStart() override;

private:
  engine::Sequence blast();
  void hurt(engine::Collider& collider) const;
  void push(engine::Collider& collider) const;
  void hurtAndPushBody(engine::Rigidbody& body) const;

  Style m_style;
};

template <class T>
void Explosion::describeAs(engine::ClassBuilder<T>& c, const char* lifeField) {
  c.field("explosionRadius", static_cast<float T::*>(&Explosion::explosionRadius));
  c.field("explosionPower", static_cast<float T::*>(&Explosion::explosionPower));
  c.field("explosionDamage", static_cast<float T::*>(&Explosion::explosionDamage));
  c.field(lifeField, static_cast<float T::*>(&Explosion::explosionTimeout));
}

/// Hurts ("ApplyDamage") and pushes (a force) only bodies, by their distance; lives 1 s.
class Explosion_Simple : public Explosion {
public:
  Explosion_Simple() : Explosion({Targets::RigidbodiesOnly, Message::ApplyDamage, engine::ForceMode::Force, 0.5f}) {
    explosionTimeout = 1.0f;
  }
  static void describe(engine::ClassBuilder<Explosion_Simple>& c) { describeAs(c, "explosionTime"); }
};

class Explosion_Simple1 : public Explosion_Simple {
public:
  static void describe(engine::ClassBuilder<Explosion_Simple1>& c) { describeAs(c, "explosionTime"); }
};

/// Hurts every collider ("ApplyDamage"), then pushes with a force.
class Explosion_Advanced : public Explosion {
public:
  Explosion_Advanced() : Explosion({Targets::Everything, Message::ApplyDamage, engine::ForceMode::Force, 0.5f}) {}
  static void describe(engine::ClassBuilder<Explosion_Advanced>& c) { describeAs(c, "explosionTimeout"); }
};

/// Hurts every collider ("ApplyDamage"), then pushes with an impulse.
class Explosion_Advanced1 : public Explosion {
public:
  Explosion_Advanced1() : Explosion({Targets::Everything, Message::ApplyDamage, engine::ForceMode::Impulse, 0.5f}) {}
  static void describe(engine::ClassBuilder<Explosion_Advanced1>& c) { describeAs(c, "explosionTimeout"); }
};

/// Hurts ("GetHit") and pushes (an impulse) only colliders in `Layer`.
class Explosion_Advanced_separat : public Explosion {
public:
  int Layer = -1;  ///< bit mask of the layers affected (-1: all)

  Explosion_Advanced_separat() : Explosion({Targets::InLayers, Message::GetHit, engine::ForceMode::Impulse, 1.0f}) {}
  static void describe(engine::ClassBuilder<Explosion_Advanced_separat>& c) {
    describeAs(c, "explosionTimeout");
    c.field("Layer", &Explosion_Advanced_separat::Layer);
  }

protected:
  std::uint32_t affectedLayers() const override { return static_cast<std::uint32_t>(Layer); }
};

/// A zombie's fireball: pushes everything, hurts ("GetHit") all but zombies (colliders named
/// "...Zomby...").
class Explosion_Fireball_Zomb : public Explosion {
public:
  Explosion_Fireball_Zomb() : Explosion({Targets::NotZombies, Message::GetHit, engine::ForceMode::Impulse, 1.0f}) {}
  static void describe(engine::ClassBuilder<Explosion_Fireball_Zomb>& c) { describeAs(c, "explosionTimeout"); }
};

/// A small pop: an impulse of 4 within 1 m when made, no damage; lives 1 s.
class ExplosionLight : public Explosion {
public:
  ExplosionLight() : Explosion({Targets::Nobody, Message::ApplyDamage, engine::ForceMode::Impulse, 0.0f}) {
    explosionRadius = 1.0f;
    explosionPower = 4.0f;
    explosionDamage = 0.0f;
    explosionTimeout = 1.0f;
  }
  static void describe(engine::ClassBuilder<ExplosionLight>& c) {
    c.field("explosionRadius", static_cast<float ExplosionLight::*>(&Explosion::explosionRadius));
    c.field("explosionPower", static_cast<float ExplosionLight::*>(&Explosion::explosionPower));
    c.field("explosionTimeout", static_cast<float ExplosionLight::*>(&Explosion::explosionTimeout));
  }
};

}  // namespace combat

#pragma once

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// A group of spectators, one per child, each with its own Animation: they idle, and when a
/// gate or a hit asks ("Anim_People" 2) they cheer or clap for 4 s with a crowd sound, each at
/// a speed of its own, and calm down again ("Anim_People" 1).
class Chelovec_anim : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Chelovec_anim>& c);

  /// Clip references added to every spectator as "idle", "celebration" and "applause"; empty
  /// keeps the clip of that name a spectator already has.
  std::string IdleClip, StartClip, ClapClip;
  std::string AudioStart, AudioClap;  ///< crowd sounds for a cheer and for applause

  Chelovec_anim() = default;
  Chelovec_anim(const Chelovec_anim& other);

  /// 1 idle, 2 cheer; other values do nothing.
  void Anim_People(int select);

protected:
  void onStart() override;

private:
  engine::Sequence calmDown();
  float draw(float a, float b) { return m_random.range(a, b); }
  engine::Random m_random{31};  // presentation's own stream
};

/// A spectator's hit box: a blow makes its whole group cheer.
class Audience_Damage : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Audience_Damage>& c);
  void GetHit(float damage);
};

}  // namespace race

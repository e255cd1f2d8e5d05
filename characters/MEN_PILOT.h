#pragma once

#include "characters/Human.h"

namespace characters {

/// The drone's pilot, seated on his case. Every hurt costs the player a point ("Attack
/// Human! "); if he dies the drone is told "Detonate".
class MEN_PILOT : public Human {
public:
  static void describe(engine::ClassBuilder<MEN_PILOT>& c);

  void ApplyDamage(float damage);
  /// The hurt: "maleGetHit", a point off the player, the damage, then seated again.
  engine::Sequence GetHit(float damage);
  /// His death: the drone is told "Detonate" and he is gone half a death clip later.
  engine::Sequence Detonate();
  /// Full health, his volume on, seated.
  void Respawn();
  /// Waits 0..1 s, then sits.
  engine::Sequence StopMove();
  engine::Sequence Uklon();
  engine::Sequence Croach();
  engine::Sequence Block();

protected:
  void onStart() override;

private:
  engine::Sequence reaction(const char* clip, const engine::Prefab& voice);
};

}  // namespace characters

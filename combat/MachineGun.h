#pragma once

#include "combat/Gun.h"

namespace combat {

/// A machine gun whose bullets fly: each shot is a timed sequence in which the sparks (and the
/// blood on living targets) follow the hit after the bullet's flight time, so several bullets may
/// be under way at once; the clip loses each bullet when its sequence ends.
class MachineGun : public Gun {
public:
  static void describe(engine::ClassBuilder<MachineGun>& c) { describeAs(c); }

protected:
  void shoot() override;
  bool playsReloadSound() const override { return true; }

private:
  engine::Sequence bullet();
};

}  // namespace combat

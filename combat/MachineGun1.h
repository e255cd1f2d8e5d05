#pragma once

#include "combat/Gun.h"
#include "engine/core/Random.h"

namespace combat {

/// A machine gun whose bullets hit at once; it starts with a full clip, reloads by itself when
/// the clip runs dry, turns its muzzle flash to a random roll and loops its shot sound while it
/// fires.
class MachineGun1 : public Gun {
public:
  MachineGun1() {
    bulletsPerClip = 40;
    clips = 20;
  }
  MachineGun1(const MachineGun1&) = default;
  static void describe(engine::ClassBuilder<MachineGun1>& c) { describeAs(c); }

protected:
  void onAwake() override;
  void shoot() override;
  void flashOn(engine::GameObject& flash) override;
  void flashOff() override;

private:
  engine::Random m_look;  // muzzle roll: a presentation draw, apart from the scene's
};

}  // namespace combat

#pragma once

#include "combat/CharacterDamage_Respawn.h"

namespace combat {

/// A character whose ragdoll takes over in the pose the body died in.
class CharacterDamage1 : public CharacterDamage_Respawn {
public:
  static void describe(engine::ClassBuilder<CharacterDamage1>& c) { describeAs(c); }

protected:
  void poseReplacement(engine::GameObject& replacement) override;
};

}  // namespace combat

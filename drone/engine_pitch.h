#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// Gives its object's sound source a pitch of 1, 2 or 3, drawn when the scene starts, so that
/// several copies of one engine sound do not sing in unison.
class engine_pitch : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<engine_pitch>& c);

protected:
  void onStart() override;
};

}  // namespace drone

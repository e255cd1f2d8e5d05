#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// A propeller volume that only sounds: anything but the named palms and trees it brushes plays
/// its object's sound source, unless that is already playing. Its leaf particles are held paused
/// with emission off.
class Prop_fx_contact_physics : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Prop_fx_contact_physics>& c);

  engine::ObjectHandle pParticleFx_Collision_Plants;  ///< leaf particles

protected:
  void onStart() override;
  void onTriggerStay(engine::Collider& other) override;
};

}  // namespace drone

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// The race HUD's target marker: once told its target ("ChengTarget"), it closes in on the
/// target's position every physics step by a tenth per 0.01 s (interpolation factor step × 10).
class GunTarget : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<GunTarget>& c);

  engine::ObjectHandle target;
  void ChengTarget(engine::ObjectHandle next) { target = next; }

protected:
  void onPhysicsStep() override;
};

}  // namespace drone

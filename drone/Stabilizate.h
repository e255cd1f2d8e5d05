#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// Eases its object's local rotation towards the Euler angles `stabRot` (degrees) every frame by
/// spherical interpolation with the factor frame time × `smooth`. While the weapon on `Fire`
/// reports firing, the current local Y angle is kept in place of `stabRot`'s, so a turret keeps
/// its aim. `Fire` is optional: it names an object whose first behaviour with a registered bool
/// setting "fireSc" is read by name every frame, so no weapon code needs to be known here.
class Stabilizate : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Stabilizate>& c);

  glm::vec3 stabRot{0.0f};    ///< target local Euler angles, degrees
  float smooth = 2.0f;        ///< interpolation rate, per second
  engine::ObjectHandle Fire;  ///< the weapon whose "fireSc" flag is read; empty: never firing
  bool f = false;             ///< the weapon's firing flag as last read

protected:
  void onFrame() override;

private:
  bool readFiring() const;
};

}  // namespace drone

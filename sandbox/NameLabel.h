#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace sandbox {

/// Sets the text of the UiText (or UiText3D) on its object, when the scene starts, to the name of
/// its object or, with textFromParent, of its parent.
class NameLabel : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<NameLabel>& c);

  bool textFromParent = false;

protected:
  void onStart() override;
};

/// Marks an object that faces the camera; it has no behaviour of its own.
class LookAtCamera : public engine::Behaviour {};
/// Marks a ground-speed sensor; it has no behaviour of its own.
class GroundSpeedSensor : public engine::Behaviour {};

}  // namespace sandbox

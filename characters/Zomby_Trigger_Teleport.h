#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace characters {

/// A delayed one-shot zombie at a fixed point: `TelepotrZomb` waits 5 to 9 whole seconds and
/// makes a zombie named "Zomby" there. It leaves the spawner's counts alone; the scene starts it.
class Zomby_Trigger_Teleport : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Zomby_Trigger_Teleport>& c);

  engine::Prefab InstantZombObj;
  engine::ObjectHandle PositionZombStartGen;  ///< where, and turned how, the zombie appears

  engine::Sequence TelepotrZomb();
};

}  // namespace characters

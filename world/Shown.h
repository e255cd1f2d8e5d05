#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"

namespace world {

/// Activates or deactivates the object, when there is one.
inline void setShown(const engine::ObjectHandle& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace world

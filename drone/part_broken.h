#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// A part of the drone that can break off: on "BrokeParts" with its name it flies free with its
/// own body for 3 s, then snaps back into place and the drone is charged for the repair.
class part_broken : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<part_broken>& c);

  std::string thisName;               ///< the name "BrokeParts" breaks this part by
  engine::ObjectHandle RootObj;       ///< the object "Drone", found when created
  engine::ObjectHandle parentTransf;  ///< the part's parent when created
  glm::vec3 startTransfPos{0.0f};     ///< its local position when created, metres
  glm::quat startTransfRot{1.0f, 0.0f, 0.0f, 0.0f};  ///< its local rotation when created

  /// Breaks the part off when `name` is thisName.
  engine::Sequence BrokeParts(std::string name);

protected:
  void onAwake() override;
};

}  // namespace drone

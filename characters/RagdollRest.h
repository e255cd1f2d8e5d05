#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace characters {

/// Puts a ragdoll's parts to sleep together once none of them has moved more than `stillDistance`
/// in each of two looks half a second apart. Round limbs on the ground keep rocking by a few millimetres a step, never below
/// the bodies' own sleeping speeds, so a ragdoll left alone would stay awake, its contacts and
/// joints worked out every step until it is removed. A car or a blow that wakes it lets it move
/// again; it goes back to sleep once it lies still for a second once more.
class RagdollRest : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<RagdollRest>& c);
  float stillDistance = 0.03f;  ///< metres

protected:
  void onStart() override;

private:
  engine::Sequence watch();
  void collect(const engine::GameObject& object);
  /// Whether every part is within `stillDistance` of where the last look saw it; remembers where
  /// they are now.
  bool stillSinceLastLook();
  void sleepAll();

  std::vector<engine::ObjectHandle> m_parts;  // the objects with a Rigidbody, this one and below
  std::vector<glm::vec3> m_seenAt;
};

}  // namespace characters

/*
 * Walks up to the craft's topmost object, then casts a world-space ray down that ignores it;
 * AttitudeControl reads the stored distance in its physics step.
 */
#include "sandbox/Altimeter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace sandbox {

void Altimeter::describe(engine::ClassBuilder<Altimeter>& c) { c.field("altitude", &Altimeter::altitude); }

void Altimeter::measure() {
  const engine::GameObject* craft = &gameObject();
  while (craft->parent()) craft = craft->parent();
  if (const auto hit =
          engine::raycastIgnoring(scene(), *craft, transform().position(), glm::vec3(0.0f, -1.0f, 0.0f)))
    altitude = hit->distance;
}

}  // namespace sandbox

/*
 * Moves the object part of the way to its target on each physics step, and leaves it alone while
 * the target handle is empty.
 */
#include "drone/GunTarget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace drone {

void GunTarget::describe(engine::ClassBuilder<GunTarget>& c) {
  c.field("target", &GunTarget::target).op("ChengTarget", &GunTarget::ChengTarget);
}

void GunTarget::onPhysicsStep() {
  const engine::GameObject* goal = target.get();
  if (!goal) return;
  // The clamp stops a long step from overshooting: 0.02 s gives 0.2, and 0.1 s or more lands on
  // the target.
  const float t = std::clamp(scene().clock().deltaTime() * 10.0f, 0.0f, 1.0f);
  transform().setPosition(glm::mix(transform().position(), goal->transform().position(), t));
}

}  // namespace drone

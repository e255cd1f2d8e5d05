/*
 * Trails a target by easing yaw and height separately, then placing the camera behind the target
 * and aiming at it. Without a target the camera stays where it is.
 */
#include "menu/SmoothFollow_Car.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace menu {

void SmoothFollow_Car::describe(engine::ClassBuilder<SmoothFollow_Car>& c) {
  using S = SmoothFollow_Car;
  c.field("target", &S::target).field("distance", &S::distance).field("height", &S::height);
  c.field("heightDamping", &S::heightDamping).field("rotationDamping", &S::rotationDamping);
}

void SmoothFollow_Car::onFrame() {
  const engine::GameObject* followed = target.get();
  if (!followed) return;
  const float dt = scene().clock().deltaTime();
  const glm::vec3 goal = followed->transform().position();
  const float wantedYaw = followed->transform().eulerAngles().y;
  const float yawNow = transform().eulerAngles().y;
  // Takes the shorter way round: with angles wrapped to 0 to 360, going from 350 to 10 turns +20,
  // not -340.
  const float turn = engine::wrapDegrees(wantedYaw - yawNow + 180.0f) - 180.0f;
  // The clamp prevents overshoot on long frames: damping 3 over 0.5 s gives 1.5, cut to 1.
  const float yaw = yawNow + turn * std::clamp(rotationDamping * dt, 0.0f, 1.0f);
  const float y = transform().position().y + (goal.y + height - transform().position().y) * std::clamp(heightDamping * dt, 0.0f, 1.0f);
  const glm::vec3 back = engine::eulerToQuat({0.0f, yaw, 0.0f}) * glm::vec3(0.0f, 0.0f, -distance);
  // Only yaw and height lag; x and z follow the target at once.
  transform().setPosition({goal.x + back.x, y, goal.z + back.z});
  transform().lookAt(goal);
}

}  // namespace menu

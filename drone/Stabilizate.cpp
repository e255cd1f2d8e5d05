/*
 * Each frame reads the weapon's firing flag, builds a goal rotation from it and turns the object
 * part of the way there. The flag changes only the goal's Y angle.
 */
#include "drone/Stabilizate.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/ClassInfo.h"

namespace drone {

void Stabilizate::describe(engine::ClassBuilder<Stabilizate>& c) {
  c.field("stabRot", &Stabilizate::stabRot)
      .field("smooth", &Stabilizate::smooth)
      .field("Fire", &Stabilizate::Fire)
      .field("f", &Stabilizate::f);
}

bool Stabilizate::readFiring() const {
  const engine::GameObject* weapon = Fire.get();
  if (!weapon) return false;
  for (const auto& component : weapon->components()) {
    const engine::ClassInfo* info = component->classInfo();
    const engine::FieldInfo* field = info ? info->findField("fireSc") : nullptr;
    // The type check protects get<bool>(): a "fireSc" of another type is passed over and the
    // search moves on to the next component.
    if (field && field->type == "bool") return field->write(*component).get<bool>();
  }
  return false;
}

void Stabilizate::onFrame() {
  f = readFiring();
  engine::Transform& t = transform();
  glm::vec3 target = stabRot;
  // With stabRot at zero and a current Y of 40, the goal becomes (0, 40, 0), so the aim isn't
  // pulled back.
  if (f) target.y = t.localEulerAngles().y;
  const glm::quat goal = engine::eulerToQuat(target);
  const glm::quat now = t.localRotation();
  if (now == goal) return;
  // At smooth 2 a 0.02 s frame gives 0.04; the clamp keeps a long frame from passing the goal.
  const float factor = std::clamp(scene().clock().deltaTime() * smooth, 0.0f, 1.0f);
  t.setLocalRotation(glm::slerp(now, goal, factor));
}

}  // namespace drone

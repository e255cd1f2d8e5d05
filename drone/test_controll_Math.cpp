/*
 * Extends the base rig's step with a one-degree adjustment of local X and a climb force.
 */
#include "drone/test_controll_Math.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"

namespace drone {

void test_controll_Math::describe(engine::ClassBuilder<test_controll_Math>& c) {
  describeSettings(c);
  c.field("pTempNaklonX", &test_controll_Math::pTempNaklonX);
}

void test_controll_Math::onPhysicsStep() {
  // Runs first because it overwrites the rotation; called later, it would discard the adjustment
  // below.
  test_controll::onPhysicsStep();
  engine::Rigidbody* rb = gameObject().getComponent<engine::Rigidbody>();
  const engine::InputState* in = scene().service<engine::InputState>();
  if (!rb || !in) return;
  const float wanted = -90.0f * in->axis("1X");
  scene().log().info(std::to_string(wanted + pTempNaklonX));
  glm::vec3 euler = transform().localEulerAngles();
  // With "1X" at 0.5 and pTempNaklonX at 30, wanted is -45, below -30, so X gains one degree.
  // Equality leaves it alone.
  if (wanted < -pTempNaklonX) euler.x += 1.0f;
  else if (wanted > -pTempNaklonX) euler.x -= 1.0f;
  transform().setLocalEulerAngles(euler);
  if (const float up = in->axis("0Y"); up != 0.0f)
    rb->addRelativeForce({0.0f, up * 0.5f * power_up * scene().clock().deltaTime(), 0.0f});
}

}  // namespace drone

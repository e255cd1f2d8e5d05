/*
 * Copies one angle of a followed object onto each of two separate parts every frame. Off_Cam_h2d
 * and Restart_Cam_h2d only flip ifAlive, which onFrame checks first, so this code leaves the parts
 * as they are while it is false.
 */
#include "drone/camera_H2D.h"

#include "engine/core/GameObject.h"

namespace drone {

void camera_H2D::describe(engine::ClassBuilder<camera_H2D>& c) {
  c.field("objAxis_Z", &camera_H2D::objAxis_Z)
      .field("objAxis_X", &camera_H2D::objAxis_X)
      .field("objParent_Axis", &camera_H2D::objParent_Axis)
      .field("pAngelExis", &camera_H2D::pAngelExis)
      .field("ifAlive", &camera_H2D::ifAlive)
      .op("Off_Cam_h2d", &camera_H2D::Off_Cam_h2d)
      .op("Restart_Cam_h2d", &camera_H2D::Restart_Cam_h2d);
}

void camera_H2D::Off_Cam_h2d() {
  // A call made while the object is inactive is dropped, not remembered for when it becomes active
  // again.
  if (gameObject().activeInHierarchy()) ifAlive = false;
}

void camera_H2D::Restart_Cam_h2d() {
  if (gameObject().activeInHierarchy()) ifAlive = true;
}

void camera_H2D::onFrame() {
  if (!ifAlive) return;
  const engine::GameObject* parent = objParent_Axis.get();
  if (!parent) return;
  const glm::vec3 followed = parent->transform().localEulerAngles();
  // Either part may be empty; the other is still turned.
  if (engine::GameObject* tilt = objAxis_Z.get()) {
    glm::vec3 e = tilt->transform().localEulerAngles();
    e.x = followed.x;
    tilt->transform().setLocalEulerAngles(e);
  }
  if (engine::GameObject* roll = objAxis_X.get()) {
    glm::vec3 e = roll->transform().localEulerAngles();
    // A followed Z of 10 degrees with pAngelExis at 2.5 gives 20.
    e.z = followed.z + pAngelExis * 4.0f;
    roll->transform().setLocalEulerAngles(e);
  }
}

}  // namespace drone

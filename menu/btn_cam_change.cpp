/*
 * Toggles the pitch of the main camera from a screen button. A click on the UiScreenTexture calls
 * Released, which flips pTrigger and hands the wanted state to tiltMainCamera, a free function
 * that finds the camera by name on each call and does nothing when there is none.
 */
#include "menu/btn_cam_change.h"

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiScreenTexture.h"

namespace menu {

void tiltMainCamera(engine::Scene& scene, bool down) {
  if (engine::GameObject* camera = scene.find("0Main Camera")) {
    glm::vec3 angles = engine::quatToEuler(camera->transform().localRotation());
    angles.x = down ? 90.0f : 0.0f;
    camera->transform().setLocalRotation(engine::eulerToQuat(angles));
  }
}

void btn_cam_change::describe(engine::ClassBuilder<btn_cam_change>& c) {
  c.field("pTrigger", &btn_cam_change::pTrigger).op("Released", &btn_cam_change::Released);
}

void btn_cam_change::onAwake() {
  if (auto* texture = gameObject().getComponent<engine::UiScreenTexture>()) texture->clicked.addListener([this] { Released(); });
}

void btn_cam_change::Released() {
  const bool wasOff = !pTrigger;
  pTrigger = !pTrigger;
  // wasOff equals the new pTrigger: from false, the first press tilts to 90 and the second returns
  // to 0.
  tiltMainCamera(scene(), wasOff);
  scene().log().info(std::string("camera tilt ") + (pTrigger ? "on" : "off"));
}

}  // namespace menu

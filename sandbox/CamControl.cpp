/*
 * Places the camera once per frame in one of two modes. The fixed view is set outright and returns
 * early; otherwise input updates the axes and distance, and orbit turns the camera about the
 * target, climbs, aims and eases to the wanted distance. hAxis, vAxis and camDist persist between
 * frames, so the motion goes on without new input.
 */
#include "sandbox/CamControl.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"

namespace sandbox {

void CamControl::describe(engine::ClassBuilder<CamControl>& c) {
  c.field("target", &CamControl::target)
      .field("camDist", &CamControl::camDist)
      .field("hSpeedMod", &CamControl::hSpeedMod)
      .field("vSpeedMod", &CamControl::vSpeedMod)
      .field("hAxis", &CamControl::hAxis)
      .field("vAxis", &CamControl::vAxis)
      .field("point", &CamControl::point)
      .field("camPoint", &CamControl::camPoint)
      .field("fixCamToggle", &CamControl::fixCamToggle);
}

void CamControl::onStart() {
  camDist = 20.0f;
  if (const engine::GameObject* followed = target.get()) {
    point = camPoint = followed->transform().position();
    transform().lookAt(point);
  }
}

void CamControl::onFrame() {
  const engine::InputState* input = scene().service<engine::InputState>();
  const auto axis = [input](const char* name) { return input ? input->axis(name) : 0.0f; };
  if (axis("FixCam") > 0.0f) fixCamToggle = !fixCamToggle;
  const engine::GameObject* followed = target.get();
  if (!followed) return;
  const engine::Transform& aim = followed->transform();
  if (fixCamToggle) {
    transform().setPosition(aim.position() - aim.right() * kFixedDistance);
    transform().lookAt(aim.position());
    return;
  }
  if (axis("Fire3") > 0.0f) {
    hAxis = axis("Mouse X");
    vAxis = axis("Mouse Y");
  }
  // The minus sign makes a positive wheel value bring the camera closer: 0.1 takes 1 m off
  // camDist.
  camDist += axis("Mouse ScrollWheel") * -10.0f;
  orbit(aim.position(), scene().clock().deltaTime());
}

void CamControl::orbit(const glm::vec3& targetPosition, float frameSeconds) {
  point = targetPosition;
  engine::Transform& self = transform();
  // Only the axis's direction counts: hAxis picks the way round, hSpeedMod the rate.
  if (hAxis != 0.0f) {
    const float degrees = frameSeconds * hSpeedMod * (hAxis > 0.0f ? 1.0f : -1.0f);
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    self.setPosition(point + turn * (self.position() - point));
    self.setRotation(turn * self.rotation());
  }
  self.setPosition(self.position() + glm::vec3(0.0f, vAxis * frameSeconds * vSpeedMod, 0.0f));
  self.lookAt(point);
  const glm::vec3 away = self.position() - targetPosition;
  const float length = glm::length(away);
  // At zero length there is no direction to scale, so camPoint keeps its last value instead of
  // becoming NaN.
  if (length > 0.0f) camPoint = targetPosition + camDist * (away / length);
  // Covers a share of the gap equal to the frame time in seconds: with 10 m to go, a 0.02 s frame
  // moves 0.2 m. The clamp keeps a frame longer than a second from overshooting camPoint.
  self.setPosition(glm::mix(self.position(), camPoint, glm::clamp(frameSeconds, 0.0f, 1.0f)));
}

}  // namespace sandbox

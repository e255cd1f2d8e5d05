#include "engine/input/CameraLook.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void SmoothLookAt::describe(ClassBuilder<SmoothLookAt>& b) {
  b.field("target", &SmoothLookAt::target).field("damping", &SmoothLookAt::damping);
}

void SmoothLookAt::onFrame() {
  const GameObject* goal = target.get();
  if (!goal) return;
  const glm::quat now = transform().rotation();
  transform().lookAt(goal->transform().position());
  const float ease = std::clamp(damping * scene().clock().unscaledDeltaTime(), 0.0f, 1.0f);
  transform().setRotation(glm::slerp(now, transform().rotation(), ease));
}

void MouseLook::describe(ClassBuilder<MouseLook>& b) {
  b.field("sensitivity", &MouseLook::sensitivity).field("yaw", &MouseLook::yaw).field("pitch", &MouseLook::pitch);
  b.field("pitchLimit", &MouseLook::pitchLimit);
}

void MouseLook::onFrame() {
  const InputState* input = scene().service<InputState>();
  if (!input) return;
  const glm::vec2 moved = input->mouseDelta() * sensitivity;
  if (moved == glm::vec2(0.0f)) return;
  glm::quat rotation = transform().localRotation();
  if (yaw) rotation = glm::angleAxis(glm::radians(moved.x), glm::vec3(0, 1, 0)) * rotation;
  if (pitch) {
    // The pointer's y grows upwards; moving it up tilts the view up, a negative angle about x.
    const float next = std::clamp(m_pitch - moved.y, -pitchLimit, pitchLimit);
    rotation = rotation * glm::angleAxis(glm::radians(next - m_pitch), glm::vec3(1, 0, 0));
    m_pitch = next;
  }
  transform().setLocalRotation(rotation);
}

}  // namespace engine

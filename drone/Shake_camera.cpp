#include "drone/Shake_camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

namespace drone {

namespace {

constexpr float kStartIntensity = 0.03f;
constexpr float kStartDecay = 0.01f;
constexpr float kRotationShare = 0.2f;

engine::ObjectHandle mainCamera(engine::Scene& scene) {
  const engine::Camera* camera = engine::Camera::main(scene);
  return camera ? camera->gameObject().handle() : engine::ObjectHandle{};
}

}  // namespace

void Shake_camera::describe(engine::ClassBuilder<Shake_camera>& c) {
  c.field("ifAutoStart", &Shake_camera::ifAutoStart)
      .field("intensity", &Shake_camera::intensity)
      .field("decay", &Shake_camera::decay)
      .op("Shake", &Shake_camera::Shake);
}

// The jitter is presentation: its own stream keeps the simulation's draws where they were.
void Shake_camera::onAwake() { m_random.reseed(engine::presentationSeed(scene(), serial())); }

void Shake_camera::onStart() {
  if (ifAutoStart) Shake();
}

void Shake_camera::Shake() {
  // A shake that is still running keeps its recorded rest pose, so shakes in a row never drift.
  if (!m_shaken || m_camera != mainCamera(scene())) {
    m_camera = mainCamera(scene());
    if (const engine::GameObject* camera = m_camera.get()) {
      m_originalPosition = camera->transform().localPosition();
      m_originalRotation = camera->transform().localRotation();
    }
  }
  intensity = kStartIntensity;
  decay = kStartDecay;
}

void Shake_camera::onFrame() {
  engine::GameObject* camera = m_camera.get();
  if (!camera || m_camera != mainCamera(scene())) return;
  engine::Transform& t = camera->transform();
  if (intensity <= 0.0f) {
    // The frame after the last jitter: back to rest rather than left a few centimetres off.
    if (m_shaken) {
      t.setLocalPosition(m_originalPosition);
      t.setLocalRotation(m_originalRotation);
      m_shaken = false;
    }
    return;
  }
  t.setLocalPosition(m_originalPosition + m_random.insideUnitSphere() * intensity);
  glm::quat q = m_originalRotation;
  for (int i = 0; i < 4; ++i) q[i] += m_random.range(-intensity, intensity) * kRotationShare;
  t.setLocalRotation(glm::normalize(q));
  m_shaken = true;
  intensity -= decay;
}

}  // namespace drone

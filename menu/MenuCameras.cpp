/*
 * Moves the menu camera in two ways: an orbit steered by touch or mouse, and a pair of behaviours
 * that follow or face a target object. All of them work per frame on unscaled time and do nothing
 * without a target, apart from the touch variant's own turn. The touch variant adjusts the
 * automatic turn first and then runs the shared orbit code. ChangeTarget redirects the other two
 * while they run.
 */
#include "menu/MenuCameras.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"

namespace menu {

namespace {

// Turns the short way round. With wrapDegrees giving 0 to 360, going from 350 to 10 makes -160
// into 200 and delta 20, so the angle runs on to 370 instead of back through 180.
float lerpAngle(float from, float to, float t) {
  const float delta = engine::wrapDegrees(to - from + 180.0f) - 180.0f;
  return from + delta * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void test_orbit::onFrame() {
  const engine::GameObject* around = target.get();
  const engine::InputState* input = scene().service<engine::InputState>();
  if (!around || !input) return;
  const auto& touches = input->touches();
  if (touches.size() == 1 && touches[0].phase == engine::TouchPhase::Moved) {
    x += touches[0].deltaPosition.x * xSpeed * 0.02f;
    y -= touches[0].deltaPosition.y * ySpeed * 0.02f;
  }
  if (followsMouse()) {
    if (input->mouseButtonDown(0)) m_pressPosition = input->mousePosition();
    if (input->mouseButton(0)) {
      // The reference stays where the button went down, so holding away from it keeps turning.
      const glm::vec2 d = m_pressPosition - input->mousePosition();
      // With the default speeds, a pointer held 100 to the right of the press gives d.x = -100 and
      // adds -100 * -2 * 0.02 = 4 degrees each frame.
      x += d.x * (xSpeed / -125.0f) * 0.02f;
      y += d.y * (ySpeed / 12.0f) * 0.02f;
    }
    distance -= input->mouseWheel();
  }
  if (touches.size() >= 2 &&
      (touches[0].phase == engine::TouchPhase::Moved || touches[1].phase == engine::TouchPhase::Moved)) {
    const float apart = glm::distance(touches[0].position, touches[1].position);
    // The difference between the two movements: fingers sliding the same way by the same amount
    // give 0 and do not zoom.
    const float moved = glm::distance(touches[0].deltaPosition, touches[1].deltaPosition);
    // Spreading the fingers brings the camera in.
    distance += (apart <= m_fingerDistance ? 1.0f : -1.0f) * moved * pinchSpeed / 10.0f;
    m_fingerDistance = apart;
  }
  distance = std::clamp(distance, minimumDistance, maximumDistance);

  if (y < -360.0f) y += 360.0f;
  if (y > 360.0f) y -= 360.0f;
  y = std::clamp(y, yMinLimit, yMaxLimit);

  // The automatic turn is added only here, so x keeps just what the user has turned.
  const glm::quat rotation = engine::eulerToQuat({y, x + pTemp, 0.0f});
  const glm::vec3 centre = around->transform().position();
  const glm::vec3 wanted = centre + rotation * glm::vec3(0.0f, 0.0f, -distance);
  // The clamp keeps a long frame from carrying the camera past the wanted position.
  const float t = std::clamp(cameraSpeed * scene().clock().unscaledDeltaTime(), 0.0f, 1.0f);
  transform().setPosition(glm::mix(transform().position(), wanted, t));
  transform().lookAt(centre);
}

void test_orbit_touch::onFrame() {
  if (const engine::InputState* input = scene().service<engine::InputState>()) {
    const auto& touches = input->touches();
    const float turn = 3.0f * scene().clock().unscaledDeltaTime();
    // The turn, 3 degrees per second, rests while a finger is down.
    if (touches.empty()) pTemp += pTempSwitch ? turn : -turn;
    // A drag reverses the direction when it ends, just as a tap does. Two fingers lifted in the
    // same frame reverse it twice, which changes nothing.
    for (const auto& touch : touches)
      if (touch.phase == engine::TouchPhase::Ended) pTempSwitch = !pTempSwitch;
  }
  test_orbit::onFrame();
}

void SmoothFollow_menu::describe(engine::ClassBuilder<SmoothFollow_menu>& c) {
  c.field("target", &SmoothFollow_menu::target).field("heightDamping", &SmoothFollow_menu::heightDamping);
  c.field("rotationDamping", &SmoothFollow_menu::rotationDamping);
  c.op("ChangeTarget", &SmoothFollow_menu::ChangeTarget);
}

void SmoothFollow_menu::onFrame() {
  const engine::GameObject* goal = target.get();
  if (!goal) return;
  // Real time: the menu glides also while a window has the game paused.
  const float dt = scene().clock().unscaledDeltaTime();
  const glm::vec3 at = transform().position();
  transform().setPosition(glm::mix(at, goal->transform().position(), std::clamp(heightDamping * dt, 0.0f, 1.0f)));
  const glm::vec3 from = transform().eulerAngles();
  const glm::vec3 to = goal->transform().eulerAngles();
  const float t = rotationDamping * dt;
  transform().setRotation(engine::eulerToQuat({lerpAngle(from.x, to.x, t), lerpAngle(from.y, to.y, t), lerpAngle(from.z, to.z, t)}));
}

void SmoothLookAt_menu::describe(engine::ClassBuilder<SmoothLookAt_menu>& c) {
  c.field("target", &SmoothLookAt_menu::target).field("damping", &SmoothLookAt_menu::damping);
  c.field("smooth", &SmoothLookAt_menu::smooth).op("ChangeTarget", &SmoothLookAt_menu::ChangeTarget);
}

void SmoothLookAt_menu::onFrame() {
  const engine::GameObject* goal = target.get();
  if (!goal) return;
  // Kept because lookAt overwrites the rotation; the blend then runs from this one to the one
  // lookAt produced.
  const glm::quat now = transform().rotation();
  transform().lookAt(goal->transform().position());
  if (smooth)
    transform().setRotation(glm::slerp(now, transform().rotation(),
                                       std::clamp(damping * scene().clock().unscaledDeltaTime(), 0.0f, 1.0f)));
}

}  // namespace menu

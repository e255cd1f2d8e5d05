/*
 * Draws the flight instruments from the pose and velocity of the object in `vehicle`. At wake-up
 * it merely warns about missing scene objects; the frame update then copes with each absent part
 * by itself, so one missing widget doesn't stop the others. The horizon eases towards its angle,
 * while the ladder and labels jump straight to the current values.
 */
#include "sandbox/HudController.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "sandbox/SandboxText.h"

namespace sandbox {
namespace {

constexpr float kHorizonFollowRate = 15.0f;  // per second, of the remaining turn

void setText(const engine::ObjectHandle& label, const std::string& text) {
  if (const engine::GameObject* object = label.get())
    if (auto* ui = object->getComponent<engine::UiText>()) ui->text = text;
}

}  // namespace

void HudController::describe(engine::ClassBuilder<HudController>& c) {
  c.field("vehicle", &HudController::vehicle)
      .field("horizon", &HudController::horizon)
      .field("pitchLadder", &HudController::pitchLadder)
      .field("speedText", &HudController::speedText)
      .field("altitudeText", &HudController::altitudeText)
      .field("compassText", &HudController::compassText)
      .field("amountPitchLadderMovesPerDegree", &HudController::amountPitchLadderMovesPerDegree)
      .field("fakeSpeedMuliplier", &HudController::fakeSpeedMuliplier)
      .field("fakeAltitideMultiplier", &HudController::fakeAltitideMultiplier);
}

void HudController::onAwake() {
  const engine::GameObject* aircraft = vehicle.get();
  if (!aircraft || !aircraft->getComponent<engine::Rigidbody>())
    scene().log().warning("HudController: the script is missing its aircraft or the aircraft's rigid body");
  if (scene().findAllNamed("GunSightTarget").empty())
    scene().log().warning("Aircraft is missing gunsight will not track please see read me");
}

void HudController::onFrame() {
  const engine::GameObject* aircraft = vehicle.get();
  // Without an aircraft the widgets keep what they last showed.
  if (!aircraft) return;
  const engine::Transform& pose = aircraft->transform();
  const float dt = scene().clock().deltaTime();

  if (engine::GameObject* panel = horizon.get()) {
    // The aircraft's X angle becomes an opposite turn about the panel's Z axis, the axis that
    // spins it within the screen plane.
    const glm::quat level = glm::angleAxis(glm::radians(-pose.eulerAngles().x), glm::vec3(0.0f, 0.0f, 1.0f));
    engine::Transform& t = panel->transform();
    // Covers a share of the remaining turn: at dt 0.02 s that is 0.02 × 15 = 0.3. From 1/15 s
    // upwards the clamp gives 1, so a slow frame lands on the target and doesn't overshoot it.
    t.setLocalRotation(glm::slerp(t.localRotation(), level, glm::clamp(dt * kHorizonFollowRate, 0.0f, 1.0f)));
  }
  if (engine::GameObject* ladder = pitchLadder.get()) {
    const float z = pose.localEulerAngles().z;
    // Folds an angle in 0..360 into a signed offset: z = 10 gives −10 and y = −170, while z = 350
    // gives +10 and y = 170 at 17 pixels per degree. Without the fold the ladder would jump when
    // pitch crosses zero.
    const float y = amountPitchLadderMovesPerDegree * (z < 90.0f ? 0.0f - z : 360.0f - z);
    // A ladder without a UiRect is moved by its transform, which keeps x and sets z to 0.
    if (auto* rect = ladder->getComponent<engine::UiRect>()) rect->anchoredPosition.y = y;
    else ladder->transform().setLocalPosition({ladder->transform().localPosition().x, y, 0.0f});
  }
  const auto* body = aircraft->getComponent<engine::Rigidbody>();
  const glm::vec3 v = body ? body->velocity() : glm::vec3(0.0f);
  // Grows with the square of the speed: 30 m/s gives 900 × 0.25 × 0.1 = 22.5, shown as 23.
  setText(speedText, number(std::ceil(glm::dot(v, v) * 0.25f * fakeSpeedMuliplier)) + " Km/h");
  // With the default multiplier of 10 this rounds up to a tenth: a height of 12.34 becomes 123.4,
  // then 124, shown as 12.4.
  setText(altitudeText, number(std::ceil(pose.position().y * fakeAltitideMultiplier) / 10.0) + " m");
  // The two bytes are the UTF-8 form of the degree sign.
  setText(compassText, number(std::ceil(pose.localEulerAngles().y)) + "\xC2\xB0");
}

}  // namespace sandbox

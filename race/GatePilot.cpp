#include "race/GatePilot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "drone/Drone_controleNew.h"
#include "drone/rules/StickLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"
#include "race/Mission_01.h"

namespace race {

namespace {

// Gains per unit of error, each result clamped to a full stick.
constexpr float kYawGain = 2.0f;          // per radian of heading error
constexpr float kSpeedGain = 0.12f;       // per m/s of forward speed short
constexpr float kDriftGain = 0.10f;       // per m/s of sideways drift
constexpr float kHeightGain = 0.35f;      // per metre below the gate
constexpr float kClimbDamping = 0.25f;    // per m/s of climb
constexpr float kTiltHoverGain = 0.9f;    // throttle added per unit of pitch or roll held

float stick(float value) { return std::clamp(value, -1.0f, 1.0f); }

}  // namespace

void GatePilot::describe(engine::ClassBuilder<GatePilot>& c) {
  c.field("engaged", &GatePilot::engaged).field("cruiseSpeed", &GatePilot::cruiseSpeed);
  c.field("gateSpeed", &GatePilot::gateSpeed).field("easeDistance", &GatePilot::easeDistance);
}

void GatePilot::onPhysicsStep() {
  if (!engaged) return;
  auto* drone = gameObject().getComponent<drone::Drone_controleNew>();
  auto* mission = gameObject().getComponent<Mission_01>();
  auto* body = gameObject().getComponent<engine::Rigidbody>();
  engine::InputState* input = scene().service<engine::InputState>();
  if (!drone || !mission || !body || !input) return;
  const auto sources = drone::axisSources(drone->inputMode(), drone->LeftHandedMode, drone->ifXinput, {});
  if (!sources) return;

  drone::Sticks<float> sticks;
  const engine::GameObject* gate = mission->pTargTransf.get();
  if (gate && mission->pStartMiss) {
    const glm::vec3 position = transform().position();
    const glm::vec3 velocity = body->velocity();
    const glm::quat rotation = transform().rotation();
    // The nose is the body's +X and its right the body's -Z, both taken level.
    glm::vec3 forward = rotation * glm::vec3(1, 0, 0);
    forward.y = 0.0f;
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(1, 0, 0);
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    const glm::vec3 to = gate->transform().position() - position;
    const glm::vec3 level{to.x, 0.0f, to.z};
    const float distance = glm::length(level);
    const float heading = std::atan2(glm::dot(level, right), glm::dot(level, forward));

    const float wanted = (distance < easeDistance ? gateSpeed : cruiseSpeed) * std::max(0.0f, std::cos(heading));
    sticks.yaw = stick(kYawGain * heading);
    // The pitch stick tips the nose down (forward) when negative.
    sticks.pitch = stick(-kSpeedGain * (wanted - glm::dot(velocity, forward)));
    // The roll stick banks left when negative, so drift to the right is met with a positive one.
    sticks.roll = stick(kDriftGain * glm::dot(velocity, right));
    const float tilt = std::abs(sticks.pitch) + std::abs(sticks.roll);
    sticks.throttle = stick(kHeightGain * to.y - kClimbDamping * velocity.y + kTiltHoverGain * tilt * 0.25f);
  }
  auto set = [input](const drone::AxisRead& source, float value) {
    input->setAxis(source.name, source.negate ? -value : value);
  };
  set(sources->yaw, sticks.yaw);
  set(sources->throttle, sticks.throttle);
  set(sources->roll, sticks.roll);
  set(sources->pitch, sticks.pitch);
}

}  // namespace race

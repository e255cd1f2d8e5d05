// Drone_controle: the simple keyboard-flown drone.
#include "drone/Drone_controle.h"

#include <iterator>
#include <tuple>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ClassInfo.h"

namespace drone {

using C = Drone_controle;

namespace {

// The camera is found by its registered class, so this needs no renderer to build.
void enableCamera(const engine::ObjectHandle& object, bool on) {
  // Components without class info are passed over, and an empty handle does nothing.
  if (engine::GameObject* o = object.get())
    for (const auto& component : o->components())
      if (component->classInfo() && component->classInfo()->name == "Camera") component->setEnabled(on);
}

}  // namespace

void Drone_controle::describe(engine::ClassBuilder<Drone_controle>& c) {
  c.field("pPowerPoderSpeed", &C::pPowerPoderSpeed).field("pRotateLopast", &C::pRotateLopast);
  c.field("pPowerAngel", &C::pPowerAngel).field("pPowerSpeed", &C::pPowerSpeed);
  c.field("pPowerStabil", &C::pPowerStabil).field("pPowerRotate", &C::pPowerRotate).field("pCamFrnt", &C::pCamFrnt);
  c.field("prop_FL", &C::prop_FL).field("prop_FR", &C::prop_FR).field("prop_RL", &C::prop_RL);
  c.field("prop_RR", &C::prop_RR);
}

void Drone_controle::onStart() { enableCamera(pCamFrnt, false); }

void Drone_controle::onCollisionStay(const engine::Collision& collision) {
  enableCamera(pCamFrnt, true);
  scene().log().info(collision.gameObject().name());
}

void Drone_controle::setSoundPitch(float pitch) {
  if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->pitch = pitch;
}

void Drone_controle::onPhysicsStep() {
  engine::Rigidbody* rb = gameObject().getComponent<engine::Rigidbody>();
  if (!rb) return;
  rb->interpolate = true;
  // This equals the weight of 1 kg at a gravity of 9.8, so a heavier body sinks unless other
  // forces help.
  rb->addForce({0.0f, 9.8f, 0.0f});
  // Same order as props: front left and rear right turn one way, the other two the opposite way.
  // The turning is only visual and adds no force.
  const float spin[4] = {1, -1, -1, 1};
  const engine::ObjectHandle* props[4] = {&prop_FL, &prop_FR, &prop_RL, &prop_RR};
  for (int i = 0; i < 4; ++i)
    if (engine::GameObject* p = props[i]->get()) p->transform().rotate({0.0f, 0.0f, spin[i] * pRotateLopast});

  const glm::vec3 euler = transform().localEulerAngles();
  // Angles are taken as 0 to 360, with a dead band of 5 degrees around level. With pPowerStabil at
  // 0.05, 10 degrees gives a torque of -0.05, 350 gives +0.05, and 3 or 357 gives none. The torque
  // does not grow with the tilt.
  auto level = [&](float angle, glm::vec3 axis) {
    if (angle > 5.0f && angle < 180.0f) rb->addRelativeTorque(-pPowerStabil * axis);
    else if (angle > 180.0f && angle < 355.0f) rb->addRelativeTorque(pPowerStabil * axis);
  };
  level(euler.x, {1.0f, 0.0f, 0.0f});
  level(euler.z, {0.0f, 0.0f, 1.0f});

  const engine::InputState* in = scene().service<engine::InputState>();
  // Lift, spin and levelling are already applied, so the drone holds itself up without input too.
  if (!in) return;
  // What each key of m_keys does while held, in the same order.
  struct KeyAction {
    glm::vec3 worldForce, bodyForce, bodyTorque;
    float pitch;
  };
  const float s = pPowerSpeed, lift = pPowerPoderSpeed, tilt = pPowerAngel, yaw = pPowerRotate;
  const KeyAction actions[] = {
      {{0, s, 0}, {}, {}, 1.4f},                        // w
      {{0, -s, 0}, {}, {}, 0.9f},                       // s
      {{}, {}, {0, yaw, 0}, 1.35f},                     // d
      {{}, {}, {0, -yaw, 0}, 1.35f},                    // a
      {{}, {0, lift, -1.5f * s}, {-tilt, 0, 0}, 1.3f},  // right
      {{}, {0, lift, 1.5f * s}, {tilt, 0, 0}, 1.3f},    // left
      {{}, {s, lift, 0}, {0, 0, -tilt}, 1.3f},          // up
      {{}, {-s, lift, 0}, {0, 0, tilt}, 1.3f},          // down
  };
  // Catches a difference in length only; the order of the rows has to be kept equal to m_keys by
  // hand.
  static_assert(std::size(actions) == std::tuple_size_v<decltype(m_keys)>);
  bool throttleReleased = false;
  for (std::size_t i = 0; i < std::size(actions); ++i) {
    const KeyAction& a = actions[i];
    // Read every step, so a release in a frame without a physics step still resets the pitch.
    const bool released = m_keys[i].released(*in);
    // Kept for the propeller speed after the loop, so the watch for w is read once per step.
    if (i == 0) throttleReleased = released;
    // Forces of several held keys add up, but the pitch is that of the last one in the table: w
    // and d together give 1.35.
    if (in->key(m_keys[i].key())) {
      rb->addForce(a.worldForce);
      rb->addRelativeForce(a.bodyForce);
      rb->addRelativeTorque(a.bodyTorque);
      setSoundPitch(a.pitch);
    } else if (released) {
      setSoundPitch(1.0f);
    }
  }
  if (in->key("w")) pRotateLopast = 45.0f;
  else if (throttleReleased) pRotateLopast = 30.0f;
}

}  // namespace drone

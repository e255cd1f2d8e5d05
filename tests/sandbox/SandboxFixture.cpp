#include "tests/sandbox/SandboxFixture.h"

#include "apps/propstorm/GameClasses.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "sandbox/Altimeter.h"
#include "sandbox/AttitudeControl.h"
#include "sandbox/Calibrate.h"
#include "sandbox/DumbAttitudeControl.h"
#include "sandbox/Engine.h"
#include "sandbox/FlightControlScript.h"
#include "sandbox/RotationSensor.h"

namespace sandbox {

// m_input and m_scene point into m_setup, and m_setup takes m_log, so the members must stay
// declared in the order log, setup, then these two. The fixed seed gives each test the same random
// start.
SandboxTest::SandboxTest()
    : m_setup(&propstorm::gameClasses(), m_log, {.seed = 1}), m_input(m_setup.input()), m_scene(&m_setup.scene()) {
  m_log.setEcho(false);
}

void SandboxTest::stepFrames(int frames) {
  for (int i = 0; i < frames; ++i) m_setup.step(0.02f);
}

engine::GameObject& SandboxTest::makeGround() {
  engine::GameObject& ground = m_scene->createObject("Ground");
  // The box is 1 m thick and centred on its object, so a centre at −0.5 puts the top at 0.
  ground.transform().setPosition({0.0f, -0.5f, 0.0f});
  ground.addComponent<engine::BoxCollider>().setSize({200.0f, 1.0f, 200.0f});
  return ground;
}

SandboxTest::Craft SandboxTest::makeCraft(float height, float maxPower) {
  Craft craft;
  craft.root = &m_scene->createObject("QuadCopter");
  craft.body = &m_scene->createObject("MainBody", craft.root);
  craft.body->setLayer(2);
  craft.body->transform().setPosition({0.0f, height + 0.05f, 0.0f});
  craft.body->addComponent<engine::BoxCollider>().setSize({0.3f, 0.1f, 0.3f});
  auto& body = craft.body->addComponent<engine::Rigidbody>();
  body.setMass(1.2f);
  body.drag = 0.5f;
  body.angularDrag = 2.0f;

  craft.sensors = &m_scene->createObject("Sensors", craft.body);
  craft.sensors->setLayer(2);
  craft.sensors->transform().setLocalPosition({0.0f, -0.06f, 0.0f});
  craft.sensors->addComponent<RotationSensor>();
  craft.sensors->addComponent<Altimeter>();

  // Motor 1 at +X, 2 at −Z, 3 at −X, 4 at +Z: the mixing's pitch and roll pairs.
  const glm::vec3 places[] = {{0.3f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.3f}, {-0.3f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.3f}};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& motor = m_scene->createObject("Motor" + std::to_string(i + 1), craft.root);
    motor.setLayer(2);
    motor.transform().setPosition(craft.body->transform().position() + places[i]);
    motor.addComponent<engine::BoxCollider>().setSize({0.1f, 0.05f, 0.1f});
    auto& motorBody = motor.addComponent<engine::Rigidbody>();
    motorBody.setMass(0.2f);
    motorBody.drag = 0.5f;
    motorBody.angularDrag = 2.0f;
    motor.addComponent<engine::FixedJoint>().connectedBody = craft.body;
    auto& engine = motor.addComponent<Engine>();
    engine.engNum = i + 1;
    engine.maxPower = maxPower;
    craft.motors[static_cast<std::size_t>(i)] = &engine;
  }

  craft.controller = &m_scene->createObject("FlightController", craft.body);
  auto& flight = craft.controller->addComponent<FlightControlScript>();
  auto& pid = craft.controller->addComponent<AttitudeControl>();
  auto& dumb = craft.controller->addComponent<DumbAttitudeControl>();
  pid.setEnabled(false);
  dumb.setEnabled(false);
  craft.controller->addComponent<Calibrate>();
  const engine::ObjectHandle m[] = {craft.motors[0]->gameObject().handle(), craft.motors[1]->gameObject().handle(),
                                    craft.motors[2]->gameObject().handle(), craft.motors[3]->gameObject().handle()};
  flight.engine1 = pid.engine1 = dumb.engine1 = m[0];
  flight.engine2 = pid.engine2 = dumb.engine2 = m[1];
  flight.engine3 = pid.engine3 = dumb.engine3 = m[2];
  flight.engine4 = pid.engine4 = dumb.engine4 = m[3];
  flight.sensorModule = pid.sensorModule = dumb.sensorModule = craft.sensors;
  return craft;
}

}  // namespace sandbox

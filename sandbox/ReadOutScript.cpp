/*
 * Shows the observed body's state and lets the user steer the simulation through buttons. The
 * frame update copies sensor values into fields, and the GUI pass draws from those fields, from
 * the motors and from components looked up by object name. Buttons act during the GUI pass itself,
 * so what is drawn after a button can already reflect its click. Tuning edits go straight into the
 * live AttitudeControl, with no separate apply step.
 */
#include "sandbox/ReadOutScript.h"

#include <glm/geometric.hpp>

#include "engine/app/Game.h"
#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "sandbox/Altimeter.h"
#include "sandbox/AttitudeControl.h"
#include "sandbox/Calibrate.h"
#include "sandbox/CamControl.h"
#include "sandbox/Debugger.h"
#include "sandbox/DumbAttitudeControl.h"
#include "sandbox/Engine.h"
#include "sandbox/FlightControlScript.h"
#include "sandbox/Motors.h"
#include "sandbox/SandboxText.h"

namespace sandbox {
namespace {

using engine::ScreenRect;

// Looks the object up by name at each call, so no pointer is kept across a scene reload. Gives
// nullptr when either the object or the component is missing, which callers must test.
template <class T>
T* componentOn(engine::Scene& scene, const char* objectName) {
  const engine::GameObject* object = scene.find(objectName);
  return object ? object->getComponent<T>() : nullptr;
}

// Readings to 4 places: what a 100-pixel label has room for.
std::string reading(double value) { return rounded(value, 4); }

ScreenRect labelAt(float x, float y) { return {x, y, 100.0f, 20.0f}; }
ScreenRect buttonAt(float y) { return {10.0f, y, 100.0f, 30.0f}; }

// A column of labels 20 px apart: a title, then each caption followed by its value.
void column(engine::GuiPanel& gui, float x, float y, const char* title,
            std::initializer_list<std::pair<const char*, std::string>> rows) {
  gui.label(labelAt(x, y), title);
  // y advances before it is used, so the first row sits 20 px below the title: a column at y = 10
  // has rows at 30, 50 and so on.
  for (const auto& [caption, value] : rows) gui.label(labelAt(x, y += 20.0f), caption + value);
}

// One gain row: caption, value, and "+"/"-" buttons changing it by `step`.
void gainRow(engine::GuiPanel& gui, float y, const char* caption, float& gain, int decimals, float step) {
  // `gain` is the controller's own field, changed in place and without limits, so it can go
  // negative. The value is drawn before the buttons are tested, so a click shows up in the next
  // pass.
  gui.label({800.0f, y, 200.0f, 20.0f}, caption);
  gui.label(labelAt(900.0f, y), rounded(gain, decimals));
  if (gui.button({940.0f, y, 20.0f, 20.0f}, "+")) gain += step;
  if (gui.button({960.0f, y, 20.0f, 20.0f}, "-")) gain -= step;
}

}  // namespace

void ReadOutScript::describe(engine::ClassBuilder<ReadOutScript>& c) {
  c.field("engine1", &ReadOutScript::engine1)
      .field("engine2", &ReadOutScript::engine2)
      .field("engine3", &ReadOutScript::engine3)
      .field("engine4", &ReadOutScript::engine4)
      .field("sensorModule", &ReadOutScript::sensorModule)
      .field("worldRot", &ReadOutScript::worldRot)
      .field("sensorQ", &ReadOutScript::sensorQ)
      .field("altitude", &ReadOutScript::altitude)
      .field("velocity", &ReadOutScript::velocity)
      .field("angularVelocity", &ReadOutScript::angularVelocity)
      .field("viewToggle", &ReadOutScript::viewToggle)
      .field("spacefighterToggle", &ReadOutScript::spacefighterToggle)
      .field("spacefighter", &ReadOutScript::spacefighter)
      .field("attControlSwitch", &ReadOutScript::attControlSwitch)
      .field("attControlString", &ReadOutScript::attControlString)
      .op("SwitchTarget", &ReadOutScript::SwitchTarget)
      .op("ResetSim", &ReadOutScript::ResetSim)
      .op("ToggleSpacefighter", &ReadOutScript::ToggleSpacefighter)
      .op("StartCalibration", &ReadOutScript::StartCalibration)
      .op("CycleAttControl", &ReadOutScript::CycleAttControl);
}

void ReadOutScript::onStart() {
  // The spaceship may be inactive already, so it is looked up among inactive objects too.
  const auto named = scene().findAllNamed("omega_fighter");
  // If several objects share the name, the first one is used; if none does, the handle stays empty
  // and the toggle affects nothing visible.
  spacefighter = named.empty() ? engine::ObjectHandle() : engine::ObjectHandle(named.front());
  if (engine::GameObject* ship = spacefighter.get()) ship->setActive(false);
  // Kept in step with the hiding above, so that the first press of the button shows the ship.
  spacefighterToggle = false;
  readSensors();
}

void ReadOutScript::onFrame() { readSensors(); }

// Readings whose source is missing keep their last values, so after a switch to a module without
// an altimeter the old altitude remains on display.
void ReadOutScript::readSensors() {
  if (const engine::GameObject* module = sensorModule.get()) {
    worldRot = module->transform().eulerAngles();
    sensorQ = module->transform().rotation();
    if (const auto* altimeter = module->getComponent<Altimeter>()) altitude = altimeter->altitude;
  }
  // The velocities belong to the module's parent, whereas the angles above are the module's own.
  if (const engine::Rigidbody* body = parentBody(sensorModule)) {
    velocity = body->velocity();
    angularVelocity = body->angularVelocity();
  }
}

void ReadOutScript::SwitchTarget() {
  // The new state is worked out first and stored last, so that the log, the camera and the sensor
  // module all follow the same choice.
  const bool toCube = !viewToggle;
  writeLog(scene(), toCube ? "Switching to companion Cube" : "Switching to quadcopter");
  if (auto* camera = componentOn<CamControl>(scene(), "Main Camera"))
    camera->target = scene().find(toCube ? "CompanionCube" : "CameraFocus");
  // Just the handle changes here. The numbers drawn later in this pass are still those of the
  // previous body, until the next frame reads the new module.
  sensorModule = scene().find(toCube ? "CubeSensor" : "Sensors");
  viewToggle = toCube;
}

void ReadOutScript::ResetSim() {
  // This panel lives only in the sandbox scene, so reloading the current scene resets it.
  if (engine::Game* game = scene().service<engine::Game>()) game->requestScene(game->sceneIndex());
  else scene().log().warning("ReadOutScript: no game to reload the scene with");
}

void ReadOutScript::ToggleSpacefighter() {
  // The flag flips even when there is no ship to show.
  spacefighterToggle = !spacefighterToggle;
  if (engine::GameObject* ship = spacefighter.get()) ship->setActive(spacefighterToggle);
}

void ReadOutScript::StartCalibration() {
  if (auto* calibrate = componentOn<Calibrate>(scene(), "FlightController")) calibrate->CalibLiftOff();
}

// Moves one step round the cycle 0 → 1 → 2 → 0. The state is this panel's own record and isn't
// read back from the components, so enabling a controller elsewhere makes the label disagree with
// it. The label and number advance even if a controller is missing.
void ReadOutScript::CycleAttControl() {
  auto* pid = componentOn<AttitudeControl>(scene(), "FlightController");
  auto* dumb = componentOn<DumbAttitudeControl>(scene(), "FlightController");
  switch (attControlSwitch) {
    case 0:
      if (pid) pid->setEnabled(true);
      attControlString = "PID";
      attControlSwitch = 1;
      break;
    case 1:
      // The PID controller is switched off before the crude one is switched on, so that the two
      // don't both drive the motors.
      if (pid) pid->setEnabled(false);
      if (dumb) dumb->setEnabled(true);
      attControlString = "dumb";
      attControlSwitch = 2;
      break;
    // Covers state 2 and also any unexpected value, which brings the cycle back to 0. The PID
    // controller isn't touched here, since the step from 1 to 2 has already disabled it.
    default:
      if (dumb) dumb->setEnabled(false);
      attControlString = "none";
      attControlSwitch = 0;
      break;
  }
}

void ReadOutScript::onGui(engine::GuiPanel& gui) {
  if (gui.button(buttonAt(120.0f), "Switch Target")) SwitchTarget();
  if (gui.button(buttonAt(150.0f), "Reset Sim")) ResetSim();
  if (gui.button(buttonAt(180.0f), "Spacefighter")) ToggleSpacefighter();
  if (gui.button(buttonAt(210.0f), "Calibrate")) StartCalibration();
  if (gui.button(buttonAt(240.0f), "Att. Control")) CycleAttControl();
  // Drawn after the button is handled, so a click shows the new mode in the same pass.
  gui.label(labelAt(120.0f, 245.0f), attControlString);
  drawReadings(gui);
  // The tuning part appears only while "FlightController" carries an AttitudeControl; the readings
  // above don't depend on it.
  if (auto* attitude = componentOn<AttitudeControl>(scene(), "FlightController")) drawTuning(gui, *attitude);
}

void ReadOutScript::drawReadings(engine::GuiPanel& gui) {
  const Motors motors = motorsOf(engine1, engine2, engine3, engine4);
  // Takes a zero-based index, so "Engine 1" is slot 0. An empty slot shows "-", which tells a
  // missing motor apart from one at 0 %.
  const auto thrust = [&motors](int i) { return motors[i] ? rounded(motors[i]->getThrottle(), 2) + " %" : "-"; };
  column(gui, 10.0f, 10.0f, "Thrust Levels",
         {{"Engine 1: ", thrust(0)}, {"Engine 2: ", thrust(1)}, {"Engine 3: ", thrust(2)}, {"Engine 4: ", thrust(3)}});
  column(gui, 120.0f, 10.0f, "Quaternion Values",
         {{"X: ", reading(sensorQ.x)}, {"Y: ", reading(sensorQ.y)}, {"Z: ", reading(sensorQ.z)}, {"W: ", reading(sensorQ.w)}});
  column(gui, 220.0f, 10.0f, "World Euler Values",
         {{"Roll: ", reading(worldRot.x)}, {"Yaw: ", reading(worldRot.y)}, {"Pitch: ", reading(worldRot.z)}});
  // The desired altitude shown is the FlightControlScript's own field, not the AttitudeControl's
  // targetAltitude that the "Elevate" and "Descend" axes change.
  const auto* flight = componentOn<FlightControlScript>(scene(), "FlightController");
  // Rows with an empty caption or value let a heading and its number take separate lines in the
  // narrow column.
  column(gui, 320.0f, 10.0f, "Altitude",
         {{"", reading(altitude)}, {"Desired Altitude", ""}, {"", flight ? reading(flight->getDesAltitude()) : "-"}});
  column(gui, 420.0f, 10.0f, "Velocity",
         {{"X:", reading(velocity.x)}, {"Y:", reading(velocity.y)}, {"Z:", reading(velocity.z)}});
  column(gui, 520.0f, 10.0f, "Angular Velocity",
         {{"X:", reading(angularVelocity.x)},
          {"Y:", reading(angularVelocity.y)},
          {"Z:", reading(angularVelocity.z)},
          {"Magnitude:", reading(glm::length(angularVelocity))}});
}

void ReadOutScript::drawTuning(engine::GuiPanel& gui, AttitudeControl& attitude) {
  // A reference to the live target, so the quaternion and the Euler angles derived from it
  // describe the same attitude.
  const glm::quat& t = attitude.targetRot;
  column(gui, 10.0f, 400.0f, "target rotation",
         {{"X: ", reading(t.x)}, {"Y: ", reading(t.y)}, {"Z: ", reading(t.z)}, {"W: ", reading(t.w)}});
  const glm::vec3 targetEuler = engine::quatToEuler(t);
  gui.label(labelAt(120.0f, 420.0f), "Roll: " + reading(targetEuler.x));
  gui.label(labelAt(120.0f, 440.0f), "Yaw: " + reading(targetEuler.y));
  gui.label(labelAt(120.0f, 460.0f), "Pitch: " + reading(targetEuler.z));

  gui.label({800.0f, 220.0f, 200.0f, 20.0f}, "Attitude Controller Tuning");
  // Two decimals are enough to show a step of 0.1.
  gainRow(gui, 240.0f, "Proportional", attitude.pGain, 2, 0.1f);
  gainRow(gui, 260.0f, "Integral", attitude.iGain, 2, 0.1f);
  gainRow(gui, 280.0f, "Derivative", attitude.dGain, 2, 0.1f);
  // Coarse derivative steps: each "+" button at x 940, its "-" button right after it.
  float y = 300.0f, width = 40.0f;
  // Rows grow wider by 20 px to fit longer captions, and "-" starts where "+" ends: the ±1 row at
  // y = 300 has its "-" at x = 980, the ±1000 row at y = 360 is 100 px wide and has it at 1040.
  for (const float step : {1.0f, 10.0f, 100.0f, 1000.0f}) {
    const std::string amount = number(step);
    // These buttons change the same dGain as the fine row above, so the steps add up: one "+10"
    // and two "+1" raise it by 12.
    if (gui.button({940.0f, y, width, 20.0f}, "+" + amount)) attitude.dGain += step;
    if (gui.button({940.0f + width, y, width, 20.0f}, "-" + amount)) attitude.dGain -= step;
    y += 20.0f;
    width += 20.0f;
  }

  gui.label({800.0f, 400.0f, 200.0f, 20.0f}, "Altitude Controller Tuning");
  // The altitude gains move in whole units, ten times the fine attitude step.
  gainRow(gui, 420.0f, "Proportional", attitude.aPGain, 4, 1.0f);
  gainRow(gui, 440.0f, "Integral", attitude.aIGain, 4, 1.0f);
  gainRow(gui, 460.0f, "Derivative", attitude.aDGain, 4, 1.0f);
}

}  // namespace sandbox

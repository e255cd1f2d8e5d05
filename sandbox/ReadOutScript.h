#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/GuiPanel.h"

namespace sandbox {

class AttitudeControl;

/// The sandbox's readout and tuning panel: thrust levels, the observed body's attitude,
/// altitude and velocities, the target attitude, buttons to switch the observed body, reset the
/// simulation, show the spaceship, calibrate and switch the attitude controller, and editors for
/// the attitude and altitude gains of the AttitudeControl on "FlightController".
class ReadOutScript : public engine::GuiBehaviour {
public:
  static void describe(engine::ClassBuilder<ReadOutScript>& c);

  engine::ObjectHandle engine1, engine2, engine3, engine4;
  /// The observed sensor module.
  engine::ObjectHandle sensorModule;
  /// World Euler angles of the sensor module, degrees.
  glm::vec3 worldRot{0.0f};
  glm::quat sensorQ{1.0f, 0.0f, 0.0f, 0.0f};
  /// Metres above the ground.
  float altitude = 0.0f;
  /// Of the module's body: m/s and rad/s.
  glm::vec3 velocity{0.0f}, angularVelocity{0.0f};
  /// Observing the companion cube instead of the quadcopter.
  bool viewToggle = false;
  bool spacefighterToggle = false;
  /// The spaceship model "omega_fighter", hidden when the scene starts.
  engine::ObjectHandle spacefighter;
  /// 0 no controller, 1 AttitudeControl, 2 DumbAttitudeControl.
  int attControlSwitch = 0;
  std::string attControlString = "none";

  /// "Switch Target": observe the companion cube or the quadcopter.
  void SwitchTarget();
  /// "Reset Sim": loads the scene again.
  void ResetSim();
  /// "Spacefighter": shows or hides the spaceship.
  void ToggleSpacefighter();
  /// "Calibrate": toggles the lift-off calibration.
  void StartCalibration();
  /// "Att. Control": none → PID → dumb → none.
  void CycleAttControl();

  void onGui(engine::GuiPanel& gui) override;

protected:
  void onStart() override;
  void onFrame() override;

private:
  void readSensors();
  void drawReadings(engine::GuiPanel& gui);
  void drawTuning(engine::GuiPanel& gui, AttitudeControl& attitude);
};

}  // namespace sandbox

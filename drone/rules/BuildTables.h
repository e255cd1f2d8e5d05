#pragma once

#include <optional>

namespace drone {

/// Mass (kg) every build carries besides its parts.
inline constexpr float kBaseMass = 0.5f;

/// A frame: its rotors, mass (kg) and the body's linear drag before the tuning addition.
struct FrameTraits {
  int rotors;
  float mass;
  float drag;
};
/// Frame progress 1 (three rotors), 2 (four) or 3 (six); nothing for other values.
std::optional<FrameTraits> frameTraits(int frame);

/// A motor class: thrust factor above half throttle, engine-sound class and mass per rotor (kg).
struct MotorTraits {
  float speedVisota;
  int motorCoefic;
  float massPerRotor;
};
/// Motor progress 1 (class 400), 2 (700) or 3 (1000); nothing for other values.
std::optional<MotorTraits> motorTraits(int motor);

/// Battery progress 1, 2, 3 (2200, 3000, 4000): its mass in kg; nothing for other values.
std::optional<float> batteryMass(int battery);
/// Battery drain in percent per physics step for a battery of that mass.
float batteryDrain(float batteryMass);
/// Camera progress 1 (fixed) or 2 (gimbal): its mass in kg; nothing for other values.
std::optional<float> cameraMass(int camera);
/// Drag added by the controller tuning: 0.05 tuned (1), 0 standard (0), nothing for other values.
std::optional<float> tuningDrag(int tuning);

}  // namespace drone

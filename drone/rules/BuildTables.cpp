#include "drone/rules/BuildTables.h"

namespace drone {

std::optional<FrameTraits> frameTraits(int frame) {
  switch (frame) {
    case 1: return FrameTraits{3, 0.15f, 0.28f};
    case 2: return FrameTraits{4, 0.2f, 0.3f};
    case 3: return FrameTraits{6, 0.25f, 0.33f};
    default: return std::nullopt;
  }
}

std::optional<MotorTraits> motorTraits(int motor) {
  switch (motor) {
    case 1: return MotorTraits{1.0f, 100, 0.05f};
    case 2: return MotorTraits{1.2f, 200, 0.07f};
    case 3: return MotorTraits{1.3f, 300, 0.1f};
    default: return std::nullopt;
  }
}

std::optional<float> batteryMass(int battery) {
  switch (battery) {
    case 1: return 0.15f;
    case 2: return 0.25f;
    case 3: return 0.4f;
    default: return std::nullopt;
  }
}

float batteryDrain(float mass) { return 0.005f - mass / 200.0f; }

std::optional<float> cameraMass(int camera) {
  switch (camera) {
    case 1: return 0.15f;
    case 2: return 0.3f;
    default: return std::nullopt;
  }
}

std::optional<float> tuningDrag(int tuning) {
  switch (tuning) {
    case 0: return 0.0f;
    case 1: return 0.05f;
    default: return std::nullopt;
  }
}

}  // namespace drone

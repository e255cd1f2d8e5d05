// Drone_controleNew's build: the stored parts shown, and the mass, drag, motor power, drain and modules they give.
#include <array>
#include <string>

#include "drone/rules/BuildTables.h"
#include "drone/rules/DroneParts.h"
#include "drone/Drone_controleNew.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/StoreKeys.h"

namespace drone {

namespace {

using D = Drone_controleNew;
using Slot = engine::ObjectHandle D::*;
using PropellerSet = std::array<Slot, 6>;  // unused tail slots are null

// Rows follow frame progress and columns motor progress, both less one. The order must agree with
// kRotorsOfFrame and kClassOfMotor, from which the field names are built.
const std::array<std::array<Slot, 3>, 3> kMotorSets{{
    {&D::Obj_Motor_3_400, &D::Obj_Motor_3_700, &D::Obj_Motor_3_1000},
    {&D::Obj_Motor_4_400, &D::Obj_Motor_4_700, &D::Obj_Motor_4_1000},
    {&D::Obj_Motor_6_400, &D::Obj_Motor_6_700, &D::Obj_Motor_6_1000},
}};

// The third index is the propeller number less one. Frames with fewer than six rotors leave null
// member pointers at the end, which must not be dereferenced; loops and lookups stop at
// kRotorsOfFrame.
const std::array<std::array<PropellerSet, 3>, 3> kPropellers{{
    {{PropellerSet{{&D::Obj_Motor_3_400_1, &D::Obj_Motor_3_400_2, &D::Obj_Motor_3_400_3}},
      PropellerSet{{&D::Obj_Motor_3_700_1, &D::Obj_Motor_3_700_2, &D::Obj_Motor_3_700_3}},
      PropellerSet{{&D::Obj_Motor_3_1000_1, &D::Obj_Motor_3_1000_2, &D::Obj_Motor_3_1000_3}}}},
    {{PropellerSet{{&D::Obj_Motor_4_400_1, &D::Obj_Motor_4_400_2, &D::Obj_Motor_4_400_3, &D::Obj_Motor_4_400_4}},
      PropellerSet{{&D::Obj_Motor_4_700_1, &D::Obj_Motor_4_700_2, &D::Obj_Motor_4_700_3, &D::Obj_Motor_4_700_4}},
      PropellerSet{{&D::Obj_Motor_4_1000_1, &D::Obj_Motor_4_1000_2, &D::Obj_Motor_4_1000_3, &D::Obj_Motor_4_1000_4}}}},
    {{PropellerSet{{&D::Obj_Motor_6_400_1, &D::Obj_Motor_6_400_2, &D::Obj_Motor_6_400_3, &D::Obj_Motor_6_400_4, &D::Obj_Motor_6_400_5, &D::Obj_Motor_6_400_6}},
      PropellerSet{{&D::Obj_Motor_6_700_1, &D::Obj_Motor_6_700_2, &D::Obj_Motor_6_700_3, &D::Obj_Motor_6_700_4, &D::Obj_Motor_6_700_5, &D::Obj_Motor_6_700_6}},
      PropellerSet{{&D::Obj_Motor_6_1000_1, &D::Obj_Motor_6_1000_2, &D::Obj_Motor_6_1000_3, &D::Obj_Motor_6_1000_4, &D::Obj_Motor_6_1000_5, &D::Obj_Motor_6_1000_6}}}},
}};

// Guards the step from progress to table index: 1 to 3 become 0 to 2.
bool validProgress(int value) { return value >= 1 && value <= 3; }

}  // namespace

void show(const engine::ObjectHandle& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// Only the exact end positions count; a slider anywhere between them leaves flag and caption
// alone. With atOne false the switch is inverted: 1 clears the flag and 0 sets it.
void applySwitch(float slider, bool atOne, const char* captionOne, const char* captionZero, bool& flag,
                 std::string& caption) {
  if (slider == 1.0f) {
    flag = atOne;
    caption = captionOne;
  } else if (slider == 0.0f) {
    flag = !atOne;
    caption = captionZero;
  }
}

void describeBuildFields(engine::ClassBuilder<Drone_controleNew>& c) {
  c.field("objFrame3", &D::objFrame3).field("objFrame4", &D::objFrame4).field("objFrame6", &D::objFrame6);
  c.field("objBattary2200", &D::objBattary2200).field("objBattary3000", &D::objBattary3000);
  c.field("objBattary4000", &D::objBattary4000);
  c.field("Obj_Fpv_01", &D::Obj_Fpv_01).field("Obj_Fpv_02", &D::Obj_Fpv_02).field("Obj_TEL_01", &D::Obj_TEL_01);
  c.field("Obj_GPS_01", &D::Obj_GPS_01).field("Obj_SENS_01", &D::Obj_SENS_01);
  // Rotor count 4 and class 1000 give the field Obj_Motor_4_1000 and its propellers
  // Obj_Motor_4_1000_1 to Obj_Motor_4_1000_4.
  for (int f = 0; f < 3; ++f)
    for (int m = 0; m < 3; ++m) {
      const std::string set = "Obj_Motor_" + std::to_string(kRotorsOfFrame[f]) + "_" + std::to_string(kClassOfMotor[m]);
      c.field(set, kMotorSets[f][m]);
      for (int i = 0; i < kRotorsOfFrame[f]; ++i) c.field(set + "_" + std::to_string(i + 1), kPropellers[f][m][i]);
    }
}

// The returned pointer leads into this component, so it is valid only as long as the component
// lives.
engine::ObjectHandle* Drone_controleNew::motorSet(int frame, int motor) {
  if (!validProgress(frame) || !validProgress(motor)) return nullptr;
  return &(this->*kMotorSets[frame - 1][motor - 1]);
}

// The index counts from 1, and its limit depends on the frame: propeller 4 exists on frame 2 but
// gives nullptr on frame 1.
engine::ObjectHandle* Drone_controleNew::propeller(int frame, int motor, int index) {
  if (!validProgress(frame) || !validProgress(motor) || index < 1 || index > kRotorsOfFrame[frame - 1]) return nullptr;
  return &(this->*kPropellers[frame - 1][motor - 1][index - 1]);
}

void Drone_controleNew::ChangeMotor(int motor) {
  const auto spec = motorTraits(motor);
  if (!spec) return;
  pSpeedVisota = spec->speedVisota;
  pMotorCoefic = spec->motorCoefic;
}

void Drone_controleNew::ConstructCopter() {
  pCurrentSelPIDProgress = storedInt(foundation::kPidTuningPref);
  if (const auto drag = tuningDrag(pCurrentSelPIDProgress)) ifPid1 = *drag;

  pCurrentSelFrameProgress = storedInt(foundation::kCurrentFrameProgressPref);
  const auto frame = frameTraits(pCurrentSelFrameProgress);
  if (frame) {
    show(objFrame3, pCurrentSelFrameProgress == 1);
    show(objFrame4, pCurrentSelFrameProgress == 2);
    show(objFrame6, pCurrentSelFrameProgress == 3);
    frameMass = frame->mass;
    if (engine::Rigidbody* rb = body()) rb->drag = frame->drag + ifPid1;
  }

  pCurrentSelMotorProgress = storedInt(foundation::kCurrentMotorProgressPref);
  ChangeMotor(pCurrentSelMotorProgress);
  if (frame && validProgress(pCurrentSelMotorProgress)) {
    for (int f = 1; f <= 3; ++f)
      for (int m = 1; m <= 3; ++m) show(*motorSet(f, m), f == pCurrentSelFrameProgress && m == pCurrentSelMotorProgress);
    motorMass = static_cast<float>(frame->rotors) * motorTraits(pCurrentSelMotorProgress)->massPerRotor;
  }

  pCurrentSelBattaryProgress = storedInt(foundation::kCurrentBattaryProgressPref);
  if (const auto mass = batteryMass(pCurrentSelBattaryProgress)) {
    show(objBattary2200, pCurrentSelBattaryProgress == 1);
    show(objBattary3000, pCurrentSelBattaryProgress == 2);
    show(objBattary4000, pCurrentSelBattaryProgress == 3);
    battaryMass = *mass;
  }

  pCurrentSelTELProgress = storedInt(foundation::kCurrentTelProgressPref);
  if (pCurrentSelTELProgress == 0 || pCurrentSelTELProgress == 1) show(Obj_TEL_01, pCurrentSelTELProgress == 1);

  pCurrentSelFpvProgress = storedInt(foundation::kCurrentFpvProgressPref);
  if (const auto mass = drone::cameraMass(pCurrentSelFpvProgress)) {
    show(Obj_Fpv_01, pCurrentSelFpvProgress == 1);
    show(Obj_Fpv_02, pCurrentSelFpvProgress == 2);
    cameraMass = *mass;
  }

  pCurrentSelGPSProgress = storedInt(foundation::kCurrentGpsProgressPref);
  if (pCurrentSelGPSProgress == 0 || pCurrentSelGPSProgress == 1) {
    GpsStabil = pCurrentSelGPSProgress == 1;
    show(Obj_GPS_01, GpsStabil);
  }

  pCurrentSelSENSProgress = storedInt(foundation::kCurrentSensProgressPref);
  if (pCurrentSelSENSProgress == 0 || pCurrentSelSENSProgress == 1) {
    ifSensorUltra = pCurrentSelSENSProgress == 1;
    show(Obj_SENS_01, ifSensorUltra);
  }

  if (engine::Rigidbody* rb = body()) rb->setMass(kBaseMass + battaryMass + cameraMass + frameMass + motorMass);
  pSpeedRazryadBattary = batteryDrain(battaryMass);
}

}  // namespace drone

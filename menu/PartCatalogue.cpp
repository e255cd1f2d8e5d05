#include "menu/PartCatalogue.h"

#include <algorithm>

#include "foundation/StoreKeys.h"

namespace menu {

namespace {
// Starts with a space because it is joined directly onto the motor name.
constexpr std::string_view kMotorAdvice =
    " were added to your inventory!\n\nProperly selected motor, will allow your model to achieve maximum performance!";
}

const std::vector<PartEntry>& partCatalogue() {
  // Motor texts are built once: the advice line is the same for every motor set.
  static const std::string motor400 = "Motors 800KV" + std::string(kMotorAdvice);
  static const std::string motor700 = "Motors 920KV" + std::string(kMotorAdvice);
  static const std::string motor1000 = "Motors 1100KV" + std::string(kMotorAdvice);
  static const std::vector<PartEntry> parts = {
      {"Frame_3", "Frame", BuildSlot::Frame, 1, "Frame Tricopter were added to your inventory!"},
      {"Frame_4", "Frame", BuildSlot::Frame, 2, "Frame Quadcopter were added to your inventory!"},
      {"Frame_6", "Frame", BuildSlot::Frame, 3, "Frame Hexacopter were added to your inventory!"},
      {"battary_2200", "Battary", BuildSlot::Battary, 1, "Battary 1800Mah were added to your inventory!"},
      {"battary_3000", "Battary", BuildSlot::Battary, 2, "Battary 2200Mah were added to your inventory!"},
      {"battary_4000", "Battary", BuildSlot::Battary, 3, "Battary 3000Mah were added to your inventory!"},
      {"Motors_400", "Motor", BuildSlot::Motor, 1, motor400},
      {"Motors_700", "Motor", BuildSlot::Motor, 2, motor700},
      {"Motors_1000", "Motor", BuildSlot::Motor, 3, motor1000},
      {"Gimbal2d", "Gimbal2d", BuildSlot::Fpv, 2, "Gimbal 2D were added to your inventory!"},
      {"Gps", "Gps", BuildSlot::Gps, 1, "GPS Kit were added to your inventory!"},
      {"Telemetry", "Telemetry", BuildSlot::Tel, 1, "Telemetry Kit were added to your inventory!"},
      {"Sensor", "Sensor", BuildSlot::Sens, 1, "Sensor Kit were added to your inventory!"},
      {"Pid1", "Pid1", BuildSlot::Pid, 1, "Now configure the PID for more responsive controll!"},
      {"Weapon_Marker", "", BuildSlot::WeaponMarker, 1, "Machine Gun were added to your inventory!"},
      {"Weapon_Pitard", "", BuildSlot::WeaponPitard, 1, "Rocket Launcher were added to your inventory!"},
  };
  return parts;
}

// The match is exact and case-sensitive: "Motors_700" gives the Motor entry with value 2,
// "motors_700" gives nullptr. The pointer refers into the static table, so callers may keep it and
// must not free it.
const PartEntry* findPart(std::string_view id) {
  const auto& parts = partCatalogue();
  const auto it = std::find_if(parts.begin(), parts.end(), [id](const PartEntry& p) { return p.id == id; });
  return it == parts.end() ? nullptr : &*it;
}

std::string_view buildKey(BuildSlot slot) {
  switch (slot) {
    case BuildSlot::Frame: return foundation::kCurrentFrameProgressPref;
    case BuildSlot::Battary: return foundation::kCurrentBattaryProgressPref;
    case BuildSlot::Motor: return foundation::kCurrentMotorProgressPref;
    case BuildSlot::Fpv: return foundation::kCurrentFpvProgressPref;
    case BuildSlot::Gps: return foundation::kCurrentGpsProgressPref;
    case BuildSlot::Tel: return foundation::kCurrentTelProgressPref;
    case BuildSlot::Sens: return foundation::kCurrentSensProgressPref;
    case BuildSlot::Pid: return foundation::kPidTuningPref;
    case BuildSlot::WeaponMarker: return foundation::kWeaponMarker;
    case BuildSlot::WeaponPitard: return foundation::kWeaponPitard;
  }
  return {};
}

// These three slots have three catalogue entries each, with values 1 to 3; the other slots have a
// single entry, so there is nothing to replace.
bool replacesItsKind(BuildSlot slot) {
  return slot == BuildSlot::Frame || slot == BuildSlot::Battary || slot == BuildSlot::Motor;
}

}  // namespace menu

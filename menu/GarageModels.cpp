#include "menu/GarageModels.h"

#include <vector>

namespace menu {

namespace {

constexpr std::string_view kVoid = "void";

// The names a slot knows, indexed by the build value they select.
const std::vector<std::string_view>& slotNames(BuildSlot slot) {
  static const std::vector<std::string_view> frame = {kVoid, "Frame_3", "Frame_4", "Frame_6"};
  static const std::vector<std::string_view> battary = {kVoid, "battary_2200", "battary_3000", "battary_4000"};
  static const std::vector<std::string_view> motor = {kVoid, "Motors_400", "Motors_700", "Motors_1000"};
  static const std::vector<std::string_view> fpv = {kVoid, "Camera", "Gimbal2d", "H3D"};
  static const std::vector<std::string_view> gps = {kVoid, "Gps"};
  static const std::vector<std::string_view> tel = {kVoid, "Telemetry"};
  static const std::vector<std::string_view> sens = {kVoid, "Sensor"};
  static const std::vector<std::string_view> pid = {kVoid, "Pid1", "Pid2"};
  static const std::vector<std::string_view> marker = {kVoid, "Weapon_Marker"};
  static const std::vector<std::string_view> pitard = {kVoid, "Weapon_Pitard"};
  switch (slot) {
    case BuildSlot::Frame: return frame;
    case BuildSlot::Battary: return battary;
    case BuildSlot::Motor: return motor;
    case BuildSlot::Fpv: return fpv;
    case BuildSlot::Gps: return gps;
    case BuildSlot::Tel: return tel;
    case BuildSlot::Sens: return sens;
    case BuildSlot::Pid: return pid;
    case BuildSlot::WeaponMarker: return marker;
    case BuildSlot::WeaponPitard: return pitard;
  }
  return pid;
}

int valueOf(BuildSlot slot, std::string_view name) {
  const auto& names = slotNames(slot);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

// Exactly model `value` − 1 of the kind shown; value 0 shows none.
template <std::size_t N>
void showOnly(std::array<bool, N>& models, int value) {
  for (std::size_t i = 0; i < N; ++i) models[i] = static_cast<int>(i) + 1 == value;
}

void applyMotorModels(const GarageBuild& build, GarageModels& models, int size) {
  // Without a frame there are no arms to mount motors on: the value is kept, no model changes.
  const int frame = build[BuildSlot::Frame];
  if (frame < 1 || frame > 3) return;
  // Every other cell is cleared, so the model on the former frame goes too: frame 2 with size 3
  // leaves only motor[1][2] set.
  for (int arms = 0; arms < 3; ++arms)
    for (int s = 0; s < 3; ++s) models.motor[arms][s] = arms == frame - 1 && s == size - 1;
}

}  // namespace

bool applyPart(GarageBuild& build, GarageModels& models, BuildSlot slot, std::string_view name) {
  const int value = valueOf(slot, name);
  if (value >= 0) {
    build[slot] = value;
    switch (slot) {
      case BuildSlot::Frame: showOnly(models.frame, value); break;
      case BuildSlot::Battary: showOnly(models.battary, value); break;
      case BuildSlot::Motor:
        if (value > 0) applyMotorModels(build, models, value);
        break;
      case BuildSlot::Fpv: showOnly(models.fpv, value); break;  // "H3D" (3) and "void" show neither
      case BuildSlot::Gps: models.gps = {value == 0, value == 1}; break;
      case BuildSlot::Tel: models.tel = {value == 0, value == 1}; break;
      case BuildSlot::Sens: models.sens = {value == 0, value == 1}; break;
      case BuildSlot::Pid:  // the tuning and the weapons have no garage model
      case BuildSlot::WeaponMarker:
      case BuildSlot::WeaponPitard: break;
    }
  }
  if (slot == BuildSlot::Frame)
    applyPart(build, models, BuildSlot::Motor, partNameOf(BuildSlot::Motor, build[BuildSlot::Motor]));
  return value >= 0;
}

std::string_view partNameOf(BuildSlot slot, int value) {
  const auto& names = slotNames(slot);
  return value >= 0 && value < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(value)] : kVoid;
}

}  // namespace menu

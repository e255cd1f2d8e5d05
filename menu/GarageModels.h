#pragma once

#include <array>
#include <string_view>

#include "menu/PartCatalogue.h"

namespace menu {

/// The menu's copy of the drone build: one value per slot, as the drone-build store keys hold them.
struct GarageBuild {
  std::array<int, 10> values{};
  int& operator[](BuildSlot slot) { return values[static_cast<std::size_t>(slot)]; }
  int operator[](BuildSlot slot) const { return values[static_cast<std::size_t>(slot)]; }
};

/// Which of the garage's part models are shown.
struct GarageModels {
  std::array<bool, 3> frame{};    ///< Obj_Frame_01..03
  std::array<bool, 3> battary{};  ///< Obj_Battary_01..03
  /// Obj_Motor_<arms>_<size>: [0 three, 1 four, 2 six arms][0 400, 1 700, 2 1000].
  std::array<std::array<bool, 3>, 3> motor{};
  std::array<bool, 2> fpv{};  ///< Obj_Fpv_01 (fixed camera), Obj_Fpv_02 (gimbal)
  std::array<bool, 2> gps{};  ///< Obj_GPS_01 (empty mount), Obj_GPS_02 (module)
  std::array<bool, 2> tel{};  ///< Obj_TEL_01, Obj_TEL_02
  std::array<bool, 2> sens{};  ///< Obj_SENS_01, Obj_SENS_02
  bool operator==(const GarageModels&) const = default;
};

/// Applies the part named `name` to `slot` as the garage's part operations do: a known name
/// (a part of that slot, "void", or for the camera "Camera" and "H3D", for the PID "Pid2") sets
/// the build value and shows its model among the models of its kind; a frame, known or not,
/// then re-applies the motors so their model follows the frame. Returns false for a name the
/// slot does not know, which changes nothing of that slot.
bool applyPart(GarageBuild& build, GarageModels& models, BuildSlot slot, std::string_view name);

/// The name that re-applies `value` of `slot` ("void" for 0 and for values the slot has no name for).
std::string_view partNameOf(BuildSlot slot, int value);

}  // namespace menu

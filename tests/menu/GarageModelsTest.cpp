#include "menu/GarageModels.h"

#include <gtest/gtest.h>

namespace menu {
namespace {

// The shown motor model as (arms index, size index), or (-1, -1) when none is shown.
std::pair<int, int> shownMotor(const GarageModels& m) {
  std::pair<int, int> shown{-1, -1};
  int count = 0;
  for (int a = 0; a < 3; ++a)
    for (int s = 0; s < 3; ++s)
      if (m.motor[a][s]) {
        shown = {a, s};
        ++count;
      }
  // More than one set flag gives (-2, -2), which no case expects, so two motor models shown
  // together fail instead of passing as the last one found.
  return count <= 1 ? shown : std::pair{-2, -2};
}

struct Step {
  BuildSlot slot;
  const char* name;
};

// Slots left out of a build's braces are zero; build and motor are the state expected after the
// last step.
struct Case {
  const char* what;
  GarageBuild start;
  std::vector<Step> steps;
  GarageBuild build;
  std::pair<int, int> motor;
};

TEST(GarageModels, PartsShowTheirModelAndMotorsFollowTheFrame) {
  // frame, battary, motor, fpv, gps, tel, sens, pid, machine gun, rocket launcher
  const std::vector<Case> cases = {
      {"six rotors with 700 motors", {{2, 1, 2, 1}}, {{BuildSlot::Motor, "Motors_700"}, {BuildSlot::Frame, "Frame_6"}},
       {{3, 1, 2, 1}}, {2, 1}},
      {"motors without a frame keep the value but no model", {{0, 1, 1, 1}}, {{BuildSlot::Motor, "Motors_1000"}},
       {{0, 1, 3, 1}}, {-1, -1}},
      {"a frame fitted later shows the stored motors", {{0, 1, 3, 1}},
       {{BuildSlot::Motor, "Motors_1000"}, {BuildSlot::Frame, "Frame_3"}}, {{1, 1, 3, 1}}, {0, 2}},
      {"void motors keep the model", {{2, 1, 1, 1}}, {{BuildSlot::Motor, "Motors_400"}, {BuildSlot::Motor, "void"}},
       {{2, 1, 0, 1}}, {1, 0}},
      {"void frame leaves the motors' model as it was", {{2, 1, 1, 1}},
       {{BuildSlot::Motor, "Motors_400"}, {BuildSlot::Frame, "void"}}, {{0, 1, 1, 1}}, {1, 0}},
      {"an unknown frame re-applies the motors", {{2, 1, 2, 1}}, {{BuildSlot::Frame, "Frame_5"}}, {{2, 1, 2, 1}},
       {1, 1}},
      {"add-ons and pid", {{2, 1, 1, 1}},
       {{BuildSlot::Gps, "Gps"}, {BuildSlot::Tel, "Telemetry"}, {BuildSlot::Sens, "void"}, {BuildSlot::Pid, "Pid2"}},
       {{2, 1, 1, 1, 1, 1, 0, 2}}, {-1, -1}},
      {"weapons are fitted and removed on their own", {{2, 1, 1, 1}},
       {{BuildSlot::WeaponMarker, "Weapon_Marker"}, {BuildSlot::WeaponPitard, "Weapon_Pitard"},
        {BuildSlot::WeaponPitard, "void"}, {BuildSlot::WeaponMarker, "Weapon_Pitard"}},
       {{2, 1, 1, 1, 0, 0, 0, 0, 1, 0}}, {-1, -1}},
  };
  for (const Case& c : cases) {
    GarageBuild build = c.start;
    GarageModels models;
    for (const Step& step : c.steps) applyPart(build, models, step.slot, step.name);
    EXPECT_EQ(build.values, c.build.values) << c.what;
    EXPECT_EQ(shownMotor(models), c.motor) << c.what;
  }
}

TEST(GarageModels, FrameAndCameraModelsAreExclusive) {
  GarageBuild build;
  GarageModels models;
  applyPart(build, models, BuildSlot::Frame, "Frame_6");
  EXPECT_EQ(models.frame, (std::array<bool, 3>{false, false, true}));
  applyPart(build, models, BuildSlot::Fpv, "Gimbal2d");
  EXPECT_EQ(models.fpv, (std::array<bool, 2>{false, true}));
  applyPart(build, models, BuildSlot::Fpv, "H3D");
  // H3D stores 3 but has no flag of its own, so both camera flags go off.
  EXPECT_EQ(models.fpv, (std::array<bool, 2>{false, false}));
  EXPECT_EQ(build[BuildSlot::Fpv], 3);
  applyPart(build, models, BuildSlot::Gps, "void");
  EXPECT_EQ(models.gps, (std::array<bool, 2>{true, false}));
}

TEST(GarageModels, UnknownNamesChangeNothing) {
  GarageBuild build{{2, 2, 2, 2, 1, 1, 1, 1}};
  GarageModels models;
  // The frame slot is left out because there an unknown name still re-applies the motors. Frame_4
  // is a real part, yet these slots refuse it: names are looked up per slot.
  for (BuildSlot slot : {BuildSlot::Battary, BuildSlot::Motor, BuildSlot::Fpv, BuildSlot::Gps, BuildSlot::Pid})
    EXPECT_FALSE(applyPart(build, models, slot, "Frame_4"));
  EXPECT_EQ(build.values, (GarageBuild{{2, 2, 2, 2, 1, 1, 1, 1}}.values));
  EXPECT_EQ(models, GarageModels{});
}

TEST(GarageModels, StoredValuesNameTheirPart) {
  EXPECT_EQ(partNameOf(BuildSlot::Frame, 3), "Frame_6");
  EXPECT_EQ(partNameOf(BuildSlot::Fpv, 1), "Camera");
  EXPECT_EQ(partNameOf(BuildSlot::Sens, 1), "Sensor");
  EXPECT_EQ(partNameOf(BuildSlot::Motor, 0), "void");
  // A value outside the slot's range reads as an empty slot, just like 0.
  EXPECT_EQ(partNameOf(BuildSlot::Gps, 7), "void");
}

}  // namespace
}  // namespace menu

#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Device.h"
#include "engine/store/Store.h"

namespace foundation {

// Race progress and counters.
/// int: completed ten-coin series in flight.
inline constexpr std::string_view kTenCoinsCountPref = "10CoinsCountPref";
/// int: won races.
inline constexpr std::string_view kRaceCountPref = "RaceCountPref";
/// int: record counter, raised at every won race.
inline constexpr std::string_view kRecordsCountPref = "RecordsCountPref";
/// int: tracks on which bronze was first reached.
inline constexpr std::string_view kBronzeCountPref = "BronzeCountPref";
/// int: tracks on which silver was first reached.
inline constexpr std::string_view kSilverCountPref = "SilverCountPref";
/// int: tracks on which gold was first reached.
inline constexpr std::string_view kGoldCountPref = "GoldCountPref";
/// int: parts acquired in the garage, all kinds.
inline constexpr std::string_view kPartsCountPref = "PartsCountPref";
/// int: batteries acquired.
inline constexpr std::string_view kBattaryCountPref = "BattaryCountPref";
/// int: motor sets acquired.
inline constexpr std::string_view kMotorCountPref = "MotorCountPref";
/// int: frames acquired.
inline constexpr std::string_view kFrameCountPref = "FrameCountPref";
/// int: track to race, 1 to 6.
inline constexpr std::string_view kCurrentSelectLevel = "CurrentSelectLevel";
/// int: unlocked tracks, 1 to 7, shared by all locations.
inline constexpr std::string_view kEnabledLevels = "EnabledLevels";
/// int: locations whose buttons the main menu enables.
inline constexpr std::string_view kEnabledLocations = "EnabledLocations";
/// int: location of the race, 1 to 3.
inline constexpr std::string_view kCurrentSelectLocation = "CurrentSelectLocation";
/// int: the drone's copy of the coin balance, saved when a race ends.
inline constexpr std::string_view kMyScore = "MyScore";

// Drone build: the selected parts.
/// int: 0 none, 1 "Frame_3", 2 "Frame_4", 3 "Frame_6".
inline constexpr std::string_view kCurrentFrameProgressPref = "Current_Frame_Progress_Pref";
/// int: 0 none, 1 "battary_2200", 2 "battary_3000", 3 "battary_4000".
inline constexpr std::string_view kCurrentBattaryProgressPref = "Current_Battary_Progress_Pref";
/// int: 0 none, 1 "Motors_400", 2 "Motors_700", 3 "Motors_1000".
inline constexpr std::string_view kCurrentMotorProgressPref = "Current_Motor_Progress_Pref";
/// int: 0 none, 1 fixed camera, 2 "Gimbal2d", 3 "H3D".
inline constexpr std::string_view kCurrentFpvProgressPref = "Current_Fpv_Progress_Pref";
/// int: 1 when "Gps" is fitted.
inline constexpr std::string_view kCurrentGpsProgressPref = "Current_GPS_Progress_Pref";
/// int: 1 when "Telemetry" is fitted.
inline constexpr std::string_view kCurrentTelProgressPref = "Current_TEL_Progress_Pref";
/// int: 1 when "Sensor" is fitted.
inline constexpr std::string_view kCurrentSensProgressPref = "Current_SENS_Progress_Pref";
/// int: 0 none, 1 "Pid1", 2 "Pid2".
inline constexpr std::string_view kPidTuningPref = "PID_Tuning_Pref";

// Controls, view and options.
/// int: camera view, 0 first-person, 1 chase, 2 external, 3 fixed.
inline constexpr std::string_view kCmaView = "CmaView";
/// int: maximum pitch angle, degrees.
inline constexpr std::string_view kMaxAnglePref = "Max_Angle_Pref";
/// int: maximum roll angle, degrees.
inline constexpr std::string_view kMaxAnglePrefRoll = "Max_Angle_Pref_Roll";
/// float: yaw speed; the yaw torque factor is this / 50.
inline constexpr std::string_view kMaxSpeedYavPref = "Max_Speed_Yav_Pref";
/// int: stick mode, 1 "Mode 2", 0 "Mode 1".
inline constexpr std::string_view kIsLeftHandedModePref = "isLeftHandedMode_Pref";
/// int: 1 expert, 0 novice.
inline constexpr std::string_view kIsExpertModePref = "isExpertMode_Pref";
/// int: controller type, 1 "Xbox Input", 0 "Direct Input".
inline constexpr std::string_view kIsXInputModePref = "isXInputMode_Pref";
/// int: input source, 0 touch, 1 gamepad, 2 custom-mapped controller, 3 keyboard.
inline constexpr std::string_view kIsGameInputPref = "isGameInput_Pref";
/// int: picture quality, 1 low, 2 medium, 3 high.
inline constexpr std::string_view kQualityImg = "QualityImg";
/// string: throttle axis, "Axis N".
inline constexpr std::string_view kMappedThrottlePref = "Mapped_Throttle_Pref";
/// string: yaw axis, "Axis N".
inline constexpr std::string_view kMappedYawPref = "Mapped_Yaw_Pref";
/// string: pitch axis, "Axis N".
inline constexpr std::string_view kMappedPitchPref = "Mapped_Pitch_Pref";
/// string: roll axis, "Axis N".
inline constexpr std::string_view kMappedRollPref = "Mapped_Roll_Pref";
/// string: camera-view button, "Button N".
inline constexpr std::string_view kMappedCameraPref = "Mapped_Camera_Pref";
/// string: pause button, "Button N".
inline constexpr std::string_view kMappedPausePref = "Mapped_Pause_Pref";
/// int: 1 when the throttle axis is inverted.
inline constexpr std::string_view kMappedThrottleInvertPref = "Mapped_Throttle_Invert_Pref";
/// int: 1 when the yaw axis is inverted.
inline constexpr std::string_view kMappedYawInvertPref = "Mapped_Yaw_Invert_Pref";
/// int: 1 when the pitch axis is inverted.
inline constexpr std::string_view kMappedPitchInvertPref = "Mapped_Pitch_Invert_Pref";
/// int: 1 when the roll axis is inverted.
inline constexpr std::string_view kMappedRollInvertPref = "Mapped_Roll_Invert_Pref";
/// int: 1 while advertising is shown.
inline constexpr std::string_view kViewAdsPref = "viewAds_pref";

// Other keys.
/// int: 1 until the starter parts have been handed out, then 0.
inline constexpr std::string_view kIfFirstTime = "ifFirstTime";
/// int: 1 once the artillery hint has been shown.
inline constexpr std::string_view kIfViewFingerCompl3 = "ifViewFingerCompl3";
/// float: detail-object density of the active terrain.
inline constexpr std::string_view kTerrainDetailObjectDensity = "Terrain_detailObjectDensity";
/// float: full-detail tree count of the active terrain.
inline constexpr std::string_view kTerrainTreeMaximumFullLodCount = "Terrain_treeMaximumFullLODCount";
/// int: 1 while the garage's machine gun is fitted: weapon slot 0 may be armed.
inline constexpr std::string_view kWeaponMarker = "WeaponMarker";
/// int: 1 while the garage's rocket launcher is fitted: weapon slot 1 may be armed.
inline constexpr std::string_view kWeaponPitard = "WeaponPitard";
/// int: 1 when wheeled vehicles start along their path as their scene starts.
inline constexpr std::string_view kFreeFLy = "FreeFLy";

// Written at first run, though the game does not act on their values.
/// int, first run 0.
inline constexpr std::string_view kAutoStart = "autoStart";
/// int, first run 1.
inline constexpr std::string_view kTakebonusPref = "takebonus_pref";
/// int, first run 0.
inline constexpr std::string_view kIfViewFingerCompl = "ifViewFingerCompl";
/// int, first run 2.
inline constexpr std::string_view kIsSelectTiltControll = "isSelectTiltControll";
/// int, first run 0.
inline constexpr std::string_view kIsGamepadModePref = "isGamepadMode_Pref";
/// int, first run 1; the drone copies it into its auto-centre flag.
inline constexpr std::string_view kIsAutoCenterStickPref = "isAutoCenterStick_Pref";

/// Number of locations; locations are numbered from 1.
inline constexpr int kLocationCount = 3;
/// Number of tracks per location; tracks are numbered from 1.
inline constexpr int kTrackCount = 6;

/// string: "Level_" + location + "_" + track + "_time", the best time on that track ("99:99:99"
/// for none); "" when location is outside 1..3 or track outside 1..6. The store ignores writes to "".
std::string timeKey(int location, int track);
/// int: "Level_" + location + "_" + track + "_progress", the best medal on that track (0 none to
/// 3 gold); "" when location is outside 1..3 or track outside 1..6. The store ignores writes to "".
std::string progressKey(int location, int track);

/// A value of one of the store's three types.
using StoreValue = std::variant<int, float, std::string>;

/// Writes `value` under `key` with the store's setter for its type.
void writeValue(engine::Store& store, std::string_view key, const StoreValue& value);

/// A key and the value it gets at first run.
struct FirstRunValue {
  std::string key;
  StoreValue value;
  bool operator==(const FirstRunValue&) const = default;
};

/// Every key with a fixed first-run value, in the order the main menu writes them. "QualityImg" is
/// not in it: its value depends on the device (firstRunQuality).
std::vector<FirstRunValue> firstRunValues();

/// The first-run "QualityImg": 1 (low) below 4 processors, else 2 (medium).
int firstRunQuality(int processorCount);

/// Writes, in firstRunValues() order and then "QualityImg", each first-run value whose key `store`
/// does not hold yet; a key that holds any value, 0 included, is left alone. The quality follows
/// this device's processors unless a count is given.
void writeFirstRunValues(engine::Store& store, int processorCount = engine::processorCount());

}  // namespace foundation

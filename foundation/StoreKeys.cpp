/*
 * Builds the per-track store keys and supplies the values a new store starts with.
 * firstRunValues() lists keys and values without touching a store; writeFirstRunValues() goes
 * through that list and passes the missing ones to writeValue(), which picks the setter from the
 * type held. The quality setting is handled apart, as it depends on the processor count.
 */
#include "foundation/StoreKeys.h"

namespace foundation {
namespace {

// Out-of-range numbers give no key at all rather than a "Level_0_..." key nothing else would read.
std::string levelKey(int location, int track, std::string_view suffix) {
  if (location < 1 || location > kLocationCount || track < 1 || track > kTrackCount) return {};
  return "Level_" + std::to_string(location) + "_" + std::to_string(track) + std::string(suffix);
}

constexpr const char* kNoTimeYet = "99:99:99";

}  // namespace

// timeKey(2, 5) gives "Level_2_5_time", and timeKey(4, 1) gives "" because there are 3 locations.
std::string timeKey(int location, int track) { return levelKey(location, track, "_time"); }

std::string progressKey(int location, int track) { return levelKey(location, track, "_progress"); }

std::vector<FirstRunValue> firstRunValues() {
  std::vector<FirstRunValue> values;
  // The type of the literal decides how a value is stored: 0 becomes an int, 30.0f a float and
  // quoted text a string. Writing 30 for a float key would store it as an int.
  auto add = [&values](std::string_view key, StoreValue value) {
    values.push_back({std::string(key), std::move(value)});
  };

  for (std::string_view counter :
       {kTenCoinsCountPref, kRaceCountPref, kRecordsCountPref, kBronzeCountPref, kSilverCountPref, kGoldCountPref,
        kPartsCountPref, kBattaryCountPref, kMotorCountPref, kFrameCountPref})
    add(counter, 0);
  // Gives 3 × 6 = 18 keys, from "Level_1_1_progress" to "Level_3_6_progress". The times have their
  // own loop so that they follow all the progress keys in the list.
  for (int location = 1; location <= kLocationCount; ++location)
    for (int track = 1; track <= kTrackCount; ++track) add(progressKey(location, track), 0);
  for (int location = 1; location <= kLocationCount; ++location)
    for (int track = 1; track <= kTrackCount; ++track) add(timeKey(location, track), kNoTimeYet);

  // The drone starts with "Frame_4", "battary_2200", "Motors_400" and the fixed camera, without
  // GPS, telemetry or sensor.
  add(kCurrentFrameProgressPref, 2);
  add(kCurrentBattaryProgressPref, 1);
  add(kCurrentMotorProgressPref, 1);
  add(kCurrentFpvProgressPref, 1);
  add(kCurrentGpsProgressPref, 0);
  add(kCurrentTelProgressPref, 0);
  add(kCurrentSensProgressPref, 0);

  add(kCmaView, 1);
  add(kMaxAnglePref, 31);
  add(kMaxAnglePrefRoll, 36);
  add(kMaxSpeedYavPref, 30.0f);
  add(kIsSelectTiltControll, 2);
  add(kIsLeftHandedModePref, 1);
  add(kIsExpertModePref, 0);
  add(kIsGamepadModePref, 0);
  add(kIsXInputModePref, 1);
  add(kIsAutoCenterStickPref, 1);
  add(kCurrentSelectLevel, 1);
  add(kEnabledLevels, 1);
  add(kEnabledLocations, 3);
  add(kCurrentSelectLocation, 1);
  add(kIsGameInputPref, 0);
  add(kMyScore, 0);
  add(kAutoStart, 0);
  add(kViewAdsPref, 1);
  add(kTakebonusPref, 1);
  add(kIfViewFingerCompl, 0);
  add(kIfFirstTime, 1);

  // Input names have the same form as those captureStep() lists.
  add(kMappedThrottlePref, "Axis 2");
  add(kMappedYawPref, "Axis 1");
  add(kMappedPitchPref, "Axis 5");
  add(kMappedRollPref, "Axis 4");
  add(kMappedCameraPref, "Button 2");
  add(kMappedPausePref, "Button 3");
  add(kMappedThrottleInvertPref, 0);
  add(kMappedYawInvertPref, 0);
  add(kMappedPitchInvertPref, 0);
  add(kMappedRollInvertPref, 0);
  add(kPidTuningPref, 0);
  return values;
}

int firstRunQuality(int processorCount) { return processorCount < 4 ? 1 : 2; }

void writeValue(engine::Store& store, std::string_view key, const StoreValue& value) {
  // Returning the setter's void result ends the function here, so the last line is reached only
  // when the value is a string.
  if (const int* number = std::get_if<int>(&value)) return store.setInt(key, *number);
  if (const float* real = std::get_if<float>(&value)) return store.setFloat(key, *real);
  store.setString(key, std::get<std::string>(value));
}

void writeFirstRunValues(engine::Store& store, int processorCount) {
  // Each key is tested by itself, so a store holding just some of them gets the rest and keeps its
  // own values.
  for (const FirstRunValue& entry : firstRunValues())
    if (!store.hasKey(entry.key)) writeValue(store, entry.key, entry.value);
  if (!store.hasKey(kQualityImg)) store.setInt(kQualityImg, firstRunQuality(processorCount));
}

}  // namespace foundation

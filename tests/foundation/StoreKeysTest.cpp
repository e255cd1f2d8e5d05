/*
 * Compares the table of first-run values with a second copy written out by hand, then writes that
 * table into real stores kept in temporary folders. The same expected list serves both steps, so a
 * wrong entry and a failed write show up in different tests. The store tests check that absent
 * keys are filled and held keys stay as they are, with the quality setting tested apart because it
 * depends on a processor count. The last test needs no store and checks only how level keys are
 * built.
 */
#include "foundation/StoreKeys.h"

#include "tests/engine/store/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace foundation {
namespace {

using testing_support::TempDir;

// The first-run keys in the order the main menu writes them, with their values, written out once.
const std::vector<FirstRunValue> kExpectedFirstRun = {
    {"10CoinsCountPref", 0},
    {"RaceCountPref", 0},
    {"RecordsCountPref", 0},
    {"BronzeCountPref", 0},
    {"SilverCountPref", 0},
    {"GoldCountPref", 0},
    {"PartsCountPref", 0},
    {"BattaryCountPref", 0},
    {"MotorCountPref", 0},
    {"FrameCountPref", 0},
    {"Level_1_1_progress", 0},
    {"Level_1_2_progress", 0},
    {"Level_1_3_progress", 0},
    {"Level_1_4_progress", 0},
    {"Level_1_5_progress", 0},
    {"Level_1_6_progress", 0},
    {"Level_2_1_progress", 0},
    {"Level_2_2_progress", 0},
    {"Level_2_3_progress", 0},
    {"Level_2_4_progress", 0},
    {"Level_2_5_progress", 0},
    {"Level_2_6_progress", 0},
    {"Level_3_1_progress", 0},
    {"Level_3_2_progress", 0},
    {"Level_3_3_progress", 0},
    {"Level_3_4_progress", 0},
    {"Level_3_5_progress", 0},
    {"Level_3_6_progress", 0},
    {"Level_1_1_time", "99:99:99"},
    {"Level_1_2_time", "99:99:99"},
    {"Level_1_3_time", "99:99:99"},
    {"Level_1_4_time", "99:99:99"},
    {"Level_1_5_time", "99:99:99"},
    {"Level_1_6_time", "99:99:99"},
    {"Level_2_1_time", "99:99:99"},
    {"Level_2_2_time", "99:99:99"},
    {"Level_2_3_time", "99:99:99"},
    {"Level_2_4_time", "99:99:99"},
    {"Level_2_5_time", "99:99:99"},
    {"Level_2_6_time", "99:99:99"},
    {"Level_3_1_time", "99:99:99"},
    {"Level_3_2_time", "99:99:99"},
    {"Level_3_3_time", "99:99:99"},
    {"Level_3_4_time", "99:99:99"},
    {"Level_3_5_time", "99:99:99"},
    {"Level_3_6_time", "99:99:99"},
    {"Current_Frame_Progress_Pref", 2},
    {"Current_Battary_Progress_Pref", 1},
    {"Current_Motor_Progress_Pref", 1},
    {"Current_Fpv_Progress_Pref", 1},
    {"Current_GPS_Progress_Pref", 0},
    {"Current_TEL_Progress_Pref", 0},
    {"Current_SENS_Progress_Pref", 0},
    {"CmaView", 1},
    {"Max_Angle_Pref", 31},
    {"Max_Angle_Pref_Roll", 36},
    {"Max_Speed_Yav_Pref", 30.0f},
    {"isSelectTiltControll", 2},
    {"isLeftHandedMode_Pref", 1},
    {"isExpertMode_Pref", 0},
    {"isGamepadMode_Pref", 0},
    {"isXInputMode_Pref", 1},
    {"isAutoCenterStick_Pref", 1},
    {"CurrentSelectLevel", 1},
    {"EnabledLevels", 1},
    {"EnabledLocations", 3},
    {"CurrentSelectLocation", 1},
    {"isGameInput_Pref", 0},
    {"MyScore", 0},
    {"autoStart", 0},
    {"viewAds_pref", 1},
    {"takebonus_pref", 1},
    {"ifViewFingerCompl", 0},
    {"ifFirstTime", 1},
    {"Mapped_Throttle_Pref", "Axis 2"},
    {"Mapped_Yaw_Pref", "Axis 1"},
    {"Mapped_Pitch_Pref", "Axis 5"},
    {"Mapped_Roll_Pref", "Axis 4"},
    {"Mapped_Camera_Pref", "Button 2"},
    {"Mapped_Pause_Pref", "Button 3"},
    {"Mapped_Throttle_Invert_Pref", 0},
    {"Mapped_Yaw_Invert_Pref", 0},
    {"Mapped_Pitch_Invert_Pref", 0},
    {"Mapped_Roll_Invert_Pref", 0},
    {"PID_Tuning_Pref", 0},
};

// The value in like is never compared here; only its type matters, since it picks the typed
// getter. For {"Max_Speed_Yav_Pref", 30.0f} this calls getFloat. The result is wrapped in a
// StoreValue again, so EXPECT_EQ checks the held type as well as the value. Anything that is
// neither int nor float is read as a string.
StoreValue readAs(const engine::Store& store, const std::string& key, const StoreValue& like) {
  if (std::holds_alternative<int>(like)) return store.getInt(key);
  if (std::holds_alternative<float>(like)) return store.getFloat(key);
  return store.getString(key);
}

class FirstRunTest : public testing::Test {
protected:
  FirstRunTest() {
    m_log.setEcho(false);
    m_store = engine::Store::open(m_dir / engine::Store::kFileName, m_log);
  }

  // Members are destroyed in reverse order, so the store goes first, while its log and folder
  // still exist. Keep m_store last.
  TempDir m_dir;
  engine::Log m_log;
  std::unique_ptr<engine::Store> m_store;
};

TEST(FirstRunTable, HoldsEveryKeyInMenuOrderWithItsTypeAndValue) {
  const std::vector<FirstRunValue> table = firstRunValues();
  // ASSERT rather than EXPECT: a length mismatch must end the test before the loop indexes past
  // the end of the shorter list.
  ASSERT_EQ(table.size(), kExpectedFirstRun.size());
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i], kExpectedFirstRun[i]) << "entry " << i;
}

// Covers a fresh installation's frame 2, battery, motor and camera 1 and "99:99:99" times.
TEST_F(FirstRunTest, FreshStoreReadsEveryFirstRunValue) {
  writeFirstRunValues(*m_store, 4);
  for (const FirstRunValue& entry : kExpectedFirstRun)
    EXPECT_EQ(readAs(*m_store, entry.key, entry.value), entry.value) << entry.key;
  // Filling an empty store and reading every key back must not log a single line.
  EXPECT_THAT(m_log.lines(), testing::IsEmpty());
}

TEST_F(FirstRunTest, KeysThatHoldAnyValueAreLeftAlone) {
  // Every value here differs from what a first run would write, so an overwrite is visible. Zeros
  // are included because a stored 0 must count as held, not as absent. QualityImg is 3, while
  // eight processors would give 2. The last entry stores a string where the table has the int 36:
  // presence decides, not type.
  const FirstRunValue held[] = {
      {"isLeftHandedMode_Pref", 0},
      {"Current_Frame_Progress_Pref", 0},
      {"Level_2_5_time", "00:41:07"},
      {"Level_3_6_progress", 3},
      {"Max_Speed_Yav_Pref", 12.5f},
      {"QualityImg", 3},
      {"Max_Angle_Pref_Roll", "another type"},
  };
  for (const FirstRunValue& entry : held) writeValue(*m_store, entry.key, entry.value);

  // Twice: the menu writes first-run values every time it starts.
  writeFirstRunValues(*m_store, 8);
  writeFirstRunValues(*m_store, 8);

  for (const FirstRunValue& entry : held) EXPECT_EQ(readAs(*m_store, entry.key, entry.value), entry.value) << entry.key;
  // The keys around them still get their first-run values.
  EXPECT_EQ(m_store->getString("Level_2_4_time"), "99:99:99");
  // Max_Angle_Pref is the beginning of the held key Max_Angle_Pref_Roll, so this also shows that
  // keys are matched whole.
  EXPECT_EQ(m_store->getInt("Max_Angle_Pref"), 31);
}

TEST_F(FirstRunTest, QualityFollowsTheProcessorCountOnlyWhenAbsent) {
  // The step lies between 3 and 4 processors, and both sides of it are listed.
  const std::pair<int, int> processorsToQuality[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {8, 2}};
  for (const auto& [processors, quality] : processorsToQuality) {
    SCOPED_TRACE(processors);
    // A new folder for each row, so QualityImg is absent at the first write. It is declared before
    // the store and therefore outlives it.
    TempDir dir;
    std::unique_ptr<engine::Store> store = engine::Store::open(dir / engine::Store::kFileName, m_log);
    writeFirstRunValues(*store, processors);
    EXPECT_EQ(store->getInt("QualityImg"), quality);
    // The second count comes from the other side of the step: after 3 it is 8, which would give 2,
    // and after 4 it is 2, which would give 1. The first result must remain.
    writeFirstRunValues(*store, processors < 4 ? 8 : 2);
    EXPECT_EQ(store->getInt("QualityImg"), quality);
  }
}

TEST(StoreKeys, LevelKeysAreDistinctAndNeverNumberedZero) {
  EXPECT_EQ(timeKey(2, 5), "Level_2_5_time");
  EXPECT_EQ(progressKey(3, 6), "Level_3_6_progress");
  EXPECT_NE(progressKey(3, 6), progressKey(1, 1));

  std::set<std::string> keys;
  for (int location = 1; location <= kLocationCount; ++location)
    for (int track = 1; track <= kTrackCount; ++track) {
      keys.insert(timeKey(location, track));
      keys.insert(progressKey(location, track));
    }
  // 3 locations times 6 tracks times 2 kinds of key makes 36. The set drops duplicates, so two
  // levels sharing a key would lower the count.
  EXPECT_EQ(keys.size(), 36u);

  // Locations run from 1 to 3 and tracks from 1 to 6. These pairs leave the range below, above or
  // on both numbers at once.
  const std::pair<int, int> outOfRange[] = {{0, 1}, {1, 0}, {4, 1}, {1, 7}, {-1, 3}, {0, 0}};
  for (const auto& [location, track] : outOfRange) {
    EXPECT_EQ(timeKey(location, track), "") << location << "," << track;
    EXPECT_EQ(progressKey(location, track), "") << location << "," << track;
  }
}

}  // namespace
}  // namespace foundation

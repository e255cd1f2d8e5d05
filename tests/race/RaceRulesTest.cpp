/*
 * Checks the race rules as plain functions, with no scene or store: medals with their times and
 * bonuses, the clock, best times, rounding of the remaining time, counter awards and track
 * unlocking. Most tests walk a table of inputs and expected results, with rows placed on both
 * sides of each limit, so a changed limit fails in the row next to it.
 */
#include <gtest/gtest.h>

#include "race/RaceRules.h"

namespace {

using race::Medal;

TEST(RaceRules, EachDifficultyGivesItsTimeAndBonus) {
  // Selections outside 1 to 3, negative ones included, become no medal, which is worth no time and
  // no coins.
  const struct {
    int select;
    Medal medal;
    int seconds, coins;
  } cases[] = {{0, Medal::None, 0, 0},        {1, Medal::Bronze, 45, 50}, {2, Medal::Silver, 35, 75},
               {3, Medal::Gold, 25, 100},     {4, Medal::None, 0, 0},     {-1, Medal::None, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(race::medalOf(c.select), c.medal) << c.select;
    EXPECT_EQ(race::medalSeconds(c.medal), c.seconds) << c.select;
    EXPECT_EQ(race::medalBonusCoins(c.medal), c.coins) << c.select;
  }
}

TEST(RaceRules, TheClockShowsTwoDigitsOfEachPart) {
  EXPECT_EQ(race::formatClock(race::splitClock(0.0f)), "00:00:00");
  // Hundredths are cut, not rounded: 23.456 s shows 45, not 46.
  EXPECT_EQ(race::formatClock(race::splitClock(23.456f)), "00:23:45");
  EXPECT_EQ(race::formatClock(race::splitClock(61.07f)), "01:01:07");
  // Two digits are a minimum, so 123 minutes keep all three.
  EXPECT_EQ(race::formatClock({123, 4, 5}), "123:04:05");
}

TEST(RaceRules, BestTimeIsReplacedOnlyByALowerTime) {
  // An empty stored time is not read as 00:00:00, which no clock could beat; even five minutes
  // replaces it.
  const struct {
    race::RaceClock clock;
    const char* stored;
    bool replaced;
  } cases[] = {
      {{0, 23, 45}, "99:99:99", true},   // first completion
      {{0, 23, 45}, "00:23:45", false},  // equal
      {{0, 23, 46}, "00:23:45", false},  // slower by a hundredth
      {{0, 23, 44}, "00:23:45", true},
      {{0, 59, 99}, "01:00:00", true},   // minutes first
      {{1, 0, 0}, "00:59:99", false},
      {{0, 20, 0}, "00:21", true},       // a missing part counts as 0
      {{0, 20, 0}, "00:xx:50", false},   // an unreadable part counts as 0: 00:00:50
      {{0, 0, 10}, "00:xx:50", true},
      {{5, 0, 0}, "", true},             // nothing stored at all
  };
  for (const auto& c : cases)
    EXPECT_EQ(race::beatsStoredTime(c.clock, c.stored), c.replaced) << race::formatClock(c.clock) << " vs " << c.stored;
}

TEST(RaceRules, RemainingTimeRoundsHalvesToEven) {
  // Both answers depend on the rounded value: time is up at 0 or less, and the countdown ticks
  // from 1 to 5. So 5.49 rounds to 5 and ticks, 5.5 rounds to 6 and does not, and 4.5 rounds to 4
  // and does.
  const struct {
    float remaining;
    bool up, ticking;
  } cases[] = {{0.51f, false, true}, {0.5f, true, false}, {-3.0f, true, false}, {1.5f, false, true},
               {5.49f, false, true}, {5.5f, false, false}, {4.5f, false, true}, {6.5f, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(race::timeIsUp(c.remaining), c.up) << c.remaining;
    EXPECT_EQ(race::inFinalCountdown(c.remaining), c.ticking) << c.remaining;
  }
  // Rounding halves away from zero would give 3 here, and a remaining 0.5 s would then not end the
  // race.
  EXPECT_EQ(race::roundHalfEven(2.5f), 2);
  EXPECT_EQ(race::roundHalfEven(3.5f), 4);
}

TEST(RaceRules, ProgressIsOnlyRaised) {
  // Medals rank 1 to 3 and must exceed the stored progress; an equal or lower one changes nothing,
  // and no medal does not raise even 0.
  const struct {
    Medal medal;
    int progress;
    bool raised;
  } cases[] = {{Medal::Bronze, 0, true},  {Medal::Bronze, 1, false}, {Medal::Silver, 1, true},
               {Medal::Silver, 2, false}, {Medal::Silver, 3, false}, {Medal::Gold, 2, true},
               {Medal::Gold, 3, false},   {Medal::None, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(race::raisesProgress(c.medal, c.progress), c.raised);
}

TEST(RaceRules, CountersPayAtTheirMarks) {
  // Awards are tied to exact counts: records pay at 5 and 10, races at 1, 4 and 8, medals at 4 and
  // 12. Counts in between or beyond, such as 2 and 13, pay nothing. The fourth gold brings 75
  // coins and the twelfth 125.
  const struct {
    int count, records, races, bronze, silver, gold;
  } cases[] = {{1, 0, 20, 0, 0, 0},   {4, 0, 50, 25, 50, 75},  {5, 25, 0, 0, 0, 0},   {8, 0, 50, 0, 0, 0},
               {10, 75, 0, 0, 0, 0},  {12, 0, 0, 75, 100, 125}, {2, 0, 0, 0, 0, 0},  {13, 0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(race::recordsAward(c.count), c.records) << c.count;
    EXPECT_EQ(race::raceCountAward(c.count), c.races) << c.count;
    EXPECT_EQ(race::medalCounterAward(Medal::Bronze, c.count), c.bronze) << c.count;
    EXPECT_EQ(race::medalCounterAward(Medal::Silver, c.count), c.silver) << c.count;
    EXPECT_EQ(race::medalCounterAward(Medal::Gold, c.count), c.gold) << c.count;
  }
}

TEST(RaceRules, UnlockAndNextTrack) {
  // The count grows when the second number is one below it: 3 and 2 give 4, while 6 and 2 stay at
  // 6.
  EXPECT_EQ(race::unlockedAfterWin(3, 2), 4);
  EXPECT_EQ(race::unlockedAfterWin(6, 2), 6);  // winning an earlier track again keeps the count
  EXPECT_EQ(race::unlockedAfterWin(6, 5), 7);
  // The arguments are equal in both calls, yet only 6 wraps to 1, so equality alone does not mean
  // the last track.
  EXPECT_EQ(race::nextTrack(6, 6), 1);
  EXPECT_EQ(race::nextTrack(2, 2), 3);
  EXPECT_EQ(race::lapText(2, 3), "2 of 3 Laps");
}

}  // namespace

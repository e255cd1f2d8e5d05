#pragma once

#include <string>
#include <string_view>

namespace race {

/// The difficulty chosen before a race, which is also the medal a finished race wins.
enum class Medal { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

/// The medal of a time-select value 1..3 (`TimeBonus`); None for anything else.
Medal medalOf(int timeBonus);
/// Seconds the difficulty puts on the remaining-time clock: 45 bronze, 35 silver, 25 gold, else 0.
int medalSeconds(Medal medal);
/// Coins of the finish bonus: 50 bronze, 75 silver, 100 gold, else 0.
int medalBonusCoins(Medal medal);
/// "BRONZE", "SILVER" or "GOLD"; empty for None.
std::string_view medalWord(Medal medal);

/// The race clock split into minutes, seconds and hundredths (0..99).
struct RaceClock {
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
  friend auto operator<=>(const RaceClock&, const RaceClock&) = default;
};

/// The clock of `raceSeconds` (seconds since "Start!"), each part truncated.
RaceClock splitClock(float raceSeconds);
/// "mm:ss:hh", two digits each (more when minutes pass 99).
std::string formatClock(const RaceClock& clock);
/// A stored best time split at ":"; a missing or unreadable part counts as 0.
RaceClock parseClock(std::string_view text);
/// Whether a finished race of `clock` replaces the stored best `stored`: it is lower, or nothing
/// is stored yet ("99:99:99", or an empty text, which would otherwise read as 00:00:00 and
/// keep every real time out).
bool beatsStoredTime(const RaceClock& clock, std::string_view stored);

/// Nearest whole number, halves to the even one (how the remaining time is shown and tested).
int roundHalfEven(float value);
/// Whether the remaining time has run out: it shows 0 or less.
bool timeIsUp(float remainingSeconds);
/// Whether the last-seconds tick may sound: it shows 5 or less (and not yet 0).
bool inFinalCountdown(float remainingSeconds);

/// The lap text of lap `lap` (1-based) of `laps`: "2 of 3 Laps".
std::string lapText(int lap, int laps);

/// Whether a won medal raises the stored best medal `progress` (0..3).
bool raisesProgress(Medal medal, int progress);
/// Coins awarded when a medal counter reaches `count`: at 4 (bronze 25, silver 50, gold 75) and
/// at 12 (75, 100, 125); 0 otherwise.
int medalCounterAward(Medal medal, int count);
/// Coins for the records counter reaching `count`: 25 at 5, 75 at 10, else 0.
int recordsAward(int count);
/// Coins for the race counter reaching `count`: 20 at 1, 50 at 4, 50 at 8, else 0.
int raceCountAward(int count);

/// The unlock count after track index `trackIndex` (0..5) is won with `enabledLevels` unlocked:
/// raised to trackIndex + 2, never lowered.
int unlockedAfterWin(int enabledLevels, int trackIndex);
/// The track "next" selects after track `track` (1..6) with `storedLevel` selected: 1 after
/// track 6, else storedLevel + 1.
int nextTrack(int track, int storedLevel);

}  // namespace race

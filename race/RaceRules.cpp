/*
 * Stateless rules that turn a race's numbers into medals, awards and clock texts. A time-select
 * number becomes a Medal through medalOf, and the seconds, coins and counter awards are looked up
 * from that Medal. Race time goes from float seconds through splitClock to a RaceClock;
 * formatClock writes it as text, which parseClock reads back when beatsStoredTime compares.
 */
#include "race/RaceRules.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace race {

Medal medalOf(int timeBonus) {
  return timeBonus >= 1 && timeBonus <= 3 ? static_cast<Medal>(timeBonus) : Medal::None;
}

int medalSeconds(Medal medal) {
  switch (medal) {
    case Medal::Bronze: return 45;
    case Medal::Silver: return 35;
    case Medal::Gold: return 25;
    case Medal::None: break;
  }
  return 0;
}

int medalBonusCoins(Medal medal) {
  switch (medal) {
    case Medal::Bronze: return 50;
    case Medal::Silver: return 75;
    case Medal::Gold: return 100;
    case Medal::None: break;
  }
  return 0;
}

std::string_view medalWord(Medal medal) {
  switch (medal) {
    case Medal::Bronze: return "BRONZE";
    case Medal::Silver: return "SILVER";
    case Medal::Gold: return "GOLD";
    case Medal::None: break;
  }
  return {};
}

RaceClock splitClock(float raceSeconds) {
  RaceClock c;
  c.minutes = static_cast<int>(raceSeconds / 60.0f);
  c.seconds = static_cast<int>(std::fmod(raceSeconds, 60.0f));
  // Cut from the whole time again: 83.456 s is 8345.6 hundredths, modulo 100 leaves 45, beside 1
  // minute and 23 seconds.
  c.hundredths = static_cast<int>(std::fmod(raceSeconds * 100.0f, 100.0f));
  return c;
}

std::string formatClock(const RaceClock& clock) {
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", clock.minutes, clock.seconds, clock.hundredths);
  return text;
}

RaceClock parseClock(std::string_view text) {
  int parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const std::size_t colon = text.find(':');
    const std::string_view part = text.substr(0, colon);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars has to use up the whole part, so "12a" leaves its 0 in place.
    if (error == std::errc() && end == part.data() + part.size()) parts[i] = value;
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  return {parts[0], parts[1], parts[2]};
}

bool beatsStoredTime(const RaceClock& clock, std::string_view stored) {
  if (stored.empty()) return true;
  // Minutes decide first, then seconds, then hundredths; an equal time does not replace the stored
  // one.
  return clock < parseClock(stored);
}

int roundHalfEven(float value) {
  // The default floating-point rounding mode rounds halves to even.
  return static_cast<int>(std::nearbyint(value));
}

bool timeIsUp(float remainingSeconds) { return roundHalfEven(remainingSeconds) <= 0; }

bool inFinalCountdown(float remainingSeconds) {
  // 5.5 rounds to 6 and is still outside, while 0.5 rounds to 0 and already counts as time up.
  return !timeIsUp(remainingSeconds) && roundHalfEven(remainingSeconds) <= 5;
}

std::string lapText(int lap, int laps) { return std::to_string(lap) + " of " + std::to_string(laps) + " Laps"; }

bool raisesProgress(Medal medal, int progress) {
  return medal != Medal::None && progress < static_cast<int>(medal);
}

int medalCounterAward(Medal medal, int count) {
  if (medal == Medal::None) return 0;
  const int step = static_cast<int>(medal) - 1;
  if (count == 4) return 25 + 25 * step;
  if (count == 12) return 75 + 25 * step;
  return 0;
}

int recordsAward(int count) {
  if (count == 5) return 25;
  if (count == 10) return 75;
  return 0;
}

int raceCountAward(int count) {
  if (count == 1) return 20;
  if (count == 4 || count == 8) return 50;
  return 0;
}

int unlockedAfterWin(int enabledLevels, int trackIndex) {
  // trackIndex + 2 is the 1-based number of the following track: winning index 0 raises 1 to 2,
  // but leaves 4 at 4.
  return enabledLevels < trackIndex + 2 ? trackIndex + 2 : enabledLevels;
}

int nextTrack(int track, int storedLevel) { return track == 6 ? 1 : storedLevel + 1; }

}  // namespace race

/*
 * Implements the store-backed achievement service and works out which progress a service still
 * lacks. The local service takes step totals from the configuration and progress from the store.
 * The catch-up function only compares and returns a list, leaving the reporting to its caller.
 */
#include "menu/GameService.h"

#include <cmath>

#include "foundation/StoreKeys.h"

namespace menu {

// An id missing from the configuration counts as a one-step achievement, so a single increment
// covers it.
int LocalGameService::stepsOf(const std::string& id) const {
  const ServicesConfig::Achievement* a = m_config.achievement(id);
  return a ? a->steps : 1;
}

bool LocalGameService::submitScore(const std::string& board, long long score) {
  if (board.empty()) return false;
  m_store.submitScore(board, score);
  return true;
}

// Advances by the full total, so one call is enough from zero: with 5 steps it sends 5 of 5.
void LocalGameService::reveal(const std::string& id) {
  const int total = stepsOf(id);
  m_store.advanceAchievement(id, total, total);
}

void LocalGameService::increment(const std::string& id, int steps) { m_store.advanceAchievement(id, steps, stepsOf(id)); }

std::vector<GameService::Achievement> LocalGameService::achievements() {
  std::vector<Achievement> list;
  const auto records = m_store.achievementRecords();
  // The configuration drives the list: an achievement without a record appears with 0 steps, and a
  // record with an unknown id is left out. With 3 of 8 steps done the entry reads 37.5 percent.
  for (const ServicesConfig::Achievement& a : m_config.achievements) {
    int steps = 0;
    for (const auto& r : records)
      if (r.id == a.id) steps = r.steps;
    list.push_back({a.id, 100.0 * steps / a.steps, steps >= a.steps});
  }
  return list;
}

AchievementCatchUp achievementCatchUp(const std::vector<GameService::Achievement>& achievements,
                                      const engine::Store& store, const ServicesConfig& config) {
  struct Reveal {
    const char* role;
    std::string_view key;
    int atLeast;
  };
  static constexpr Reveal kReveals[] = {
      {"first_ten_coins", foundation::kTenCoinsCountPref, 1}, {"first_race", foundation::kRaceCountPref, 1},
      {"fourth_race", foundation::kRaceCountPref, 4},         {"four_bronze", foundation::kBronzeCountPref, 4},
      {"four_silver", foundation::kSilverCountPref, 4},       {"four_gold", foundation::kGoldCountPref, 4},
      {"five_records", foundation::kRecordsCountPref, 5},     {"four_parts", foundation::kPartsCountPref, 4},
  };
  struct Increment {
    const char* role;
    std::string_view key;
    int steps;
  };
  // These totals turn a percentage back into steps, so they must equal the totals the service
  // computed the percentage from.
  static constexpr Increment kIncrements[] = {
      {"ten_coins", foundation::kTenCoinsCountPref, 5},
      {"races", foundation::kRaceCountPref, 8},
      {"records", foundation::kRecordsCountPref, 10},
  };
  AchievementCatchUp catchUp;
  for (const GameService::Achievement& got : achievements) {
    for (const Reveal& r : kReveals)
      if (const auto* a = config.achievement(r.role); a && a->id == got.id && !got.complete && store.getInt(r.key) >= r.atLeast)
        catchUp.reveal.push_back(got.id);
    for (const Increment& inc : kIncrements) {
      const auto* a = config.achievement(inc.role);
      if (!a || a->id != got.id) continue;
      const double done = got.percentComplete / 100.0 * inc.steps;
      const int stored = store.getInt(inc.key);
      // With 8 steps in all, 25 percent means 2 done; a stored count of 5 then yields an increment
      // of 3. Fractions are dropped, so 2.6 missing steps become 2.
      if (done < stored) catchUp.increment.emplace_back(got.id, static_cast<int>(std::trunc(stored - done)));
    }
  }
  return catchUp;
}

}  // namespace menu

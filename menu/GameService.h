#pragma once

#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "menu/ServicesConfig.h"

namespace menu {

/// The leaderboard and achievement service the game reports to.
class GameService {
public:
  virtual ~GameService() = default;
  /// Signs the local player in; true when that succeeded.
  virtual bool signIn() = 0;
  virtual void signOut() = 0;
  /// Reports `score` to `board`; true when it was recorded.
  virtual bool submitScore(const std::string& board, long long score) = 0;
  /// Marks the achievement complete.
  virtual void reveal(const std::string& id) = 0;
  /// Advances an incremental achievement by `steps`.
  virtual void increment(const std::string& id, int steps) = 0;
  struct Achievement {
    std::string id;
    double percentComplete;
    bool complete;
  };
  /// The player's achievements, as the service knows them.
  virtual std::vector<Achievement> achievements() = 0;
};

/// The service kept in the save database: sign-in always succeeds, scores and achievement steps
/// go to the store's leaderboard and achievement tables.
class LocalGameService : public GameService {
public:
  LocalGameService(engine::Store& store, const ServicesConfig& config) : m_store(store), m_config(config) {}
  bool signIn() override { return true; }
  void signOut() override {}
  bool submitScore(const std::string& board, long long score) override;
  void reveal(const std::string& id) override;
  void increment(const std::string& id, int steps) override;
  std::vector<Achievement> achievements() override;

private:
  int stepsOf(const std::string& id) const;

  engine::Store& m_store;
  const ServicesConfig& m_config;
};

/// What signing in makes up for, from the achievements the service returned and the counters in
/// the store: the revealed achievements whose condition holds but that are not complete, and the
/// incremental ones whose steps done lag behind the stored count (each with the missing steps).
struct AchievementCatchUp {
  std::vector<std::string> reveal;
  std::vector<std::pair<std::string, int>> increment;
};
AchievementCatchUp achievementCatchUp(const std::vector<GameService::Achievement>& achievements,
                                      const engine::Store& store, const ServicesConfig& config);

}  // namespace menu

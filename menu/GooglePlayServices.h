#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"
#include "menu/GameService.h"
#include "menu/ServicesConfig.h"

namespace menu {

/// The game's side of the leaderboard and achievement service, on the main menu root and on the
/// player drone. Every report and view does nothing until the player signs in with a connect
/// button (each scene's instance signs in for itself); the menu's instance then makes up for the
/// achievements earned while signed out. Achievement operations take a role ("races") or the
/// service's identifier. The leaderboard and achievement windows list what the service holds.
class GooglePlayServices : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<GooglePlayServices>& c);

  engine::ObjectHandle ViewAchivesButton, ViewLeaderButton, ViewLeaderButton2;
  engine::ObjectHandle ConnectGps, ConnectGps2;
  bool ifConnect = false;
  bool ifMenu = false;
  std::string pleaderboardID;
  std::string pIncrem;

  void ConnectGPS();
  void LoadArchive();
  void AddIDToBoard(std::string id);
  /// Reports a race time (milliseconds) to the remembered leaderboard, the fraction cut off.
  void AddTimeToBoard(float time);
  void CompleteToBoard(long long score, const std::string& id);
  void ViewLeaderboards(std::string id);
  void ViewAllLeaderBoards();
  void AddRevealingAchievement(std::string id);
  void AddIncrement(std::string id);
  void AddIncrementCount(int steps);
  void CompleteAddIncrementAchievement(const std::string& id, int steps);
  void ViewAllAchievements();
  void LogOutGPlay();
  void plusCount();

  /// The service reported to; a local one on the save database unless a test gives another.
  void setService(std::unique_ptr<GameService> service) { m_service = std::move(service); }
  const ServicesConfig& config() const { return m_config; }
  void setConfig(ServicesConfig config) { m_config = std::move(config); }

protected:
  void onAwake() override;
  void onStart() override;

private:
  void signInAnswer(bool success);
  std::string idOf(const std::string& roleOrId) const;
  void showBoards(const std::string& only);
  engine::GameObject& listWindow(const std::string& name, const std::string& title);

  ServicesConfig m_config;
  std::shared_ptr<GameService> m_service;  // shared by copies of this component
  engine::ObjectHandle m_boards, m_achievements;
};

/// The advertising placement of a menu or race scene. This platform has no advertising service,
/// so the placement never shows anything and never holds up play.
class AdsPlacement : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<AdsPlacement>& c);

  std::string gameId;
  std::string placementId = "video";
  /// Shows the placement's video when the service is there and ready.
  void ShowAd();
  /// The video's end: 0 failed, 1 skipped, 2 finished; each is logged and the close button focused.
  void HandleShowResult(int result);
};

}  // namespace menu

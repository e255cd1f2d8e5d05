#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
class AudioSource;
class Store;
}  // namespace engine

namespace race {

/// The race controller on the player drone: the difficulty choice, the three-second countdown,
/// the race clock and the remaining time, laps, the result (medal, coins, best time, progress,
/// counters, online messages) and "Race Over". It starts disabled; the start gate of a track
/// enables it and the gates drive it by messages. It draws the 2D compass while a race runs.
/// Times are seconds of game time.
class Mission_01 : public engine::UiGraphic {
public:
  static void describe(engine::ClassBuilder<Mission_01>& c);

  engine::ObjectHandle targetHudObj;    ///< target marker; gets "ChengTarget" with the next gate
  bool pStartMiss = false;              ///< the race is running
  engine::ObjectHandle GUI_Title, GUI_Text, GUI_Time, GUI_TimeRace, GUI_Laps;  ///< UiText objects
  engine::ObjectHandle GuiInfo, GuiSelect, GuiHud;   ///< UiWindow objects
  engine::ObjectHandle GuiPause, GuiOptions;         ///< the drone's panels, closed on failure
  engine::ObjectHandle GuiSelectRaceButton, GuiFreeflyButton, GuiNextRaceButton, GuiRestartRaceButton,
      GuiLeaderBoardButton;
  std::string StartSound, CountSound, AvardSound, FieldSound, CheckPoninSound;  ///< clip names
  float pTimeMission = 0.0f;            ///< remaining time, counts down
  float pTimeMissionRace = 0.0f;        ///< race clock, counts up
  engine::ObjectHandle Compass3d;       ///< 3D pointer turned towards the next gate
  std::string Compass3d_GUI;            ///< texture of the 2D compass; empty: drawn arrow
  engine::ObjectHandle pTargTransf;     ///< the next gate
  engine::ObjectHandle All_Check_Mishen_Obj;  ///< "Check_Mishen_all"
  int missionNumb = 0;                  ///< track 1..6 of the running race
  int TimeBonus = 0;                    ///< 1 bronze, 2 silver, 3 gold, 0 before a choice
  engine::ObjectHandle GUI_Medal_Null, GUI_Medal_Bronze, GUI_Medal_Silver, GUI_Medal_Gold;
  int minutes = 0, seconds = 0, miliseconds = 0;  ///< the race clock split (hundredths in miliseconds)
  int pMaxlaps = 0;                     ///< laps of the running race

  /// The online service's leaderboard of each location and track, location-major (18).
  std::vector<std::string> leaderboardIds;
  /// The online service's achievements.
  std::string achFirstRace = "achievement_first_race", achFourthRace = "achievement_fourth_race";
  std::string achRaces = "achievement_races", achFiveRecords = "achievement_five_records";
  std::string achRecords = "achievement_records", achFourBronze = "achievement_four_bronze";
  std::string achFourSilver = "achievement_four_silver", achFourGold = "achievement_four_gold";

  Mission_01();
  Mission_01(const Mission_01&) = default;

  /// Track index 0..5: the race's track; every other gate group is hidden.
  void other_Check_Hide(int CurrentMission);
  /// Every gate group back to waiting or hidden.
  void all_Check_StandBy();
  /// The pre-start at the start position: drone held there, difficulty window shown.
  engine::Sequence PreTimeSelect(glm::vec3 position);
  /// 0 cancels the race; 1..3 choose bronze, silver or gold and start the countdown.
  void TimeSelected(int select);
  /// The three-second countdown to "Start!".
  engine::Sequence StartMission();
  void ViewLaps(int maxlaps);
  void ChangeLaps(int currentlap);
  /// Adds seconds to the remaining time (also while disabled) with the checkpoint sound.
  void AddTime(int TepmTime);
  /// Queues the medal's coin bonus.
  void AddTimeBonus();
  void changeTargetCompass(engine::ObjectHandle target);
  /// The result sequence of a completed race.
  engine::Sequence EndMission();
  /// "Race Over" with the reason; nothing is stored.
  engine::Sequence FieldMission(std::string text);
  /// Back to free flight.
  void ExitMission();
  void RestartingMission();
  /// The result window's track button: back to free flight and the location's track menu.
  void ViewSelectRace();
  void NextMission();
  void ViewLeaderBoard();
  /// "SUCCESS!", then after 5 s back to the main menu.
  engine::Sequence GameOver();
  void RotateDrone(glm::quat rotation);

  /// The leaderboard of (location, track), empty outside 1..3 and 1..6.
  std::string leaderboardId(int location, int track) const;

  void draw(engine::UiPainter& painter) override;
  bool screenRect(glm::vec2 screenSize, engine::ScreenRect& out) const override;

protected:
  void onStart() override;
  void onFrame() override;

private:
  void toDrone(engine::OperationName name, const engine::MessageArg& arg = {});
  void toOnline(engine::OperationName name, const engine::MessageArg& arg = {});
  void toManager(engine::OperationName name, const engine::MessageArg& arg = {});
  void setWindow(const engine::ObjectHandle& window, bool shown);
  void setTitle(const std::string& text);
  void setBody(const std::string& text, int fontSize);
  void showOnlyMedal(const engine::ObjectHandle& medal);
  void showResultButtons(bool shown);
  void showClocks(bool shown);
  void playSound(const std::string& clip, float volume);
  void setPitch(float pitch);
  void holdBody(bool asleep, bool colliderOn);
  int location() const;
  engine::Store* store() const;
  engine::AudioSource* sound() const;
  std::string resultText(const std::string& best) const;
  void medalProgress(std::string& best);
  void raceCounter();
};

}  // namespace race

#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace race {

/// The zombie mission controller on the player drone: a three-second countdown, the compass on
/// the current gate, the boss's health bar while the boss lives, and "Mission is done! " or
/// "Mission Failed". It starts disabled; the scene enables it and calls StartMission, and the
/// mission's gates drive it by the race gates' messages. No clock, no laps, no stored results.
/// Every operation but the three health-bar ones does nothing while it is disabled.
class Mission_02 : public engine::UiGraphic {
public:
  static void describe(engine::ClassBuilder<Mission_02>& c);

  bool pStartMiss = false;                           ///< the mission is running
  engine::ObjectHandle GUI_Beckgr;                   ///< background image of the texts
  engine::ObjectHandle GUI_Title, GUI_Text, GUI_Time;  ///< UiText objects (the time stays hidden)
  std::string StartSound, CountSound, FieldSound;    ///< clip names
  int pTimeMission = 0;                              ///< seconds the gates added; never counted down
  engine::ObjectHandle Compass3d;                    ///< 3D pointer turned towards the target
  std::string Compass3d_GUI;                         ///< texture of the 2D compass; empty: drawn arrow
  engine::ObjectHandle pTargTransf;                  ///< the current target
  engine::ObjectHandle All_Check_Mishen_Obj;         ///< "Check_Mishen_all"
  engine::ObjectHandle GUI_Dist_Rect, GUI_Dist_Beckgr;  ///< boss health bar (UiRect) and its background
  float healthGUIWidth = 0.0f;                       ///< full bar width (reference pixels), read at start
  float pStartDrug = 0.0f;                           ///< the drone's own drag, kept over the countdown
  engine::ObjectHandle objBoxs_Bonus;                ///< the bonus-box manager
  int missionNumb = 0;                               ///< mission 1.. of the running mission

  /// The countdown at `position`: the drone is held there for 3 s, then "Start!".
  engine::Sequence StartMission(glm::vec3 position);
  /// Mission index 0..: the other gate groups hidden, the bonus boxes too.
  void other_Check_Hide(int CurrentMission);
  /// Every gate group back to waiting or hidden, the bonus boxes shown.
  void all_Check_StandBy();
  /// The boss health bar shown at `life` (a full bar is 500).
  void viewZombStartLife(float life);
  void viewZombUpdateLife(float life);
  void viewZombKillLife();
  void AddTime(int seconds);
  /// A mission has no laps: the finish gate's lap count is heard and not shown.
  void ChangeLaps(int) {}
  void changeTargetCompass(engine::ObjectHandle target);
  /// Queues 10 coins with "Zombie Bonus! ".
  void AddTimeBonus();
  /// "Mission is done! ", a second award of 10 coins, slow motion, then back to free flight.
  engine::Sequence EndMission();
  /// "Mission Failed" with the reason, slow motion, then back to free flight.
  engine::Sequence FieldMission(std::string text);
  /// Back to free flight: gates back, compass target removed, controller disabled.
  void ExitMission();
  /// "You completed all missions!"; the tracks' unlock progress goes back to the first.
  engine::Sequence GameOver();
  void RotateDrone(glm::quat rotation);

  /// The right edge of the health bar in reference pixels (left edge + life / 500 × full width).
  float healthBarRight() const;

  void draw(engine::UiPainter& painter) override;
  bool screenRect(glm::vec2 screenSize, engine::ScreenRect& out) const override;

protected:
  void onStart() override;
  void onPhysicsStep() override;

private:
  void toDrone(engine::OperationName name, const engine::MessageArg& arg = {});
  void setHealth(float life);
  void showAnimated(const engine::ObjectHandle& object, bool shown);
  void setBody(const std::string& text);
  void hold(bool held);
  void playSound(const std::string& clip, float volume);
  engine::Rigidbody* body() const;

  float m_barLeft = 0.0f;  // left edge of the health bar (reference pixels), kept from the start
};

}  // namespace race

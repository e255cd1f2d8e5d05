#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// The gate group of one track: its children are the track's gates, the start gate first. An
/// unlocked track waits with only its start gate shown; a locked one shows no gate.
class Mishens_manager : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Mishens_manager>& c);

  int pCurrentMission = 0;  ///< track index 0..5

  /// Waiting when the track is unlocked ("EnabledLevels"), hidden otherwise.
  void SetActiveLevel();
  /// Laps reset, then only the start gate active.
  void StandBy();
  /// Every gate inactive.
  void Check_Hide();
  /// Each finish gate activated and its laps reset.
  void ResetLap();

protected:
  void onStart() override { SetActiveLevel(); }
};

}  // namespace race

#pragma once

#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// Beside the drone's Mission_02 in the zombie missions: it hears the finish gate's "EndMission"
/// as the controller does, and when the mission won is the last of "Check_Mishen_all" (the
/// missions open one after the other, so all of them are done), it waits for the result to be
/// left, enables the controller again and tells it "GameOver".
class GameOverAfterLastMission : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<GameOverAfterLastMission>& c);

  engine::Sequence EndMission();
};

}  // namespace race

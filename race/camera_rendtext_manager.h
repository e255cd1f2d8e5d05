#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// The live camera that feeds a screen beside the track: every 5 s it rides along with the next
/// drone of the round "Drone", "Drone_Bot_3", "Drone_Bot_4", "Drone_Bot_6", keeping its local
/// placement, so it always watches its drone from the same offset. A drone not there is skipped
/// and the camera stays where it was.
class camera_rendtext_manager : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<camera_rendtext_manager>& c);

  engine::ObjectHandle objTempTarget;  ///< the drone followed now
  int pCount = 1;                      ///< which drone comes next, 1..4

  /// Moves to the next drone at once and starts the 5-s round again from there.
  void ChangeTarget();

protected:
  void onStart() override { ChangeTarget(); }

private:
  void followNext();
  engine::Sequence round();
  engine::SequenceId m_round{};
};

}  // namespace race

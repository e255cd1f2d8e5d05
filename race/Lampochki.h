#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// An indicator lamp of a drone: after a bump ("AnimLampochki" with a period) it goes dark for
/// 0.05 s once per period for 3 s, then stays lit. A bump during a run does not extend it.
class Lampochki : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Lampochki>& c);

  engine::ObjectHandle lampa_Corp;  ///< the lamp body shown or hidden
  float pTimer = 0.0f;              ///< seconds into the current period
  float pDelta = 0.0f;              ///< blink period, seconds
  bool ifAnim = false;              ///< blinking
  bool pComplAnim = true;           ///< ready for a new run

  /// Starts a 3-s blink run of period `Delta` seconds unless one is running.
  void AnimLampochki(float Delta);

protected:
  void onStart() override { AnimLampochki(1.0f); }
  void onFrame() override;

private:
  engine::Sequence blinkRun();
};

}  // namespace race

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// Radio interference on the screen: a full-screen ScreenOverlay on its object that flashes up
/// every `pTimePomehi` seconds for 0.25–0.5 s, with its object's sound (pitch 0.9–1.1) and the
/// main camera's VideoGlitch, if it has one, switched on while it shows.
class FX_CamOver : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<FX_CamOver>& c);

  engine::ObjectHandle objDrone;  ///< the scene object "Drone", found when the scene starts
  float pTimePomehi = 10.0f;      ///< seconds between two flashes, 1..10

  /// Sets the flash rate: the interval becomes 1 / rate seconds, kept within 1..10 s.
  void deltaPomehi(float rate);
  /// Starts the flash loop; it runs for the life of the scene (a second call starts no second loop).
  void FxStartPomehiOut();

protected:
  void onAwake() override;
  void onStart() override;

private:
  engine::Sequence flashLoop();
  void showFlash(bool shown);

  engine::Random m_random;
  engine::SequenceId m_loop;
};

}  // namespace drone

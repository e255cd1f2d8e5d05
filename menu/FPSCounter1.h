#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// A frame-rate text on its object's UiText: every `updateInterval` seconds "FPS: " and the mean of
/// time scale / frame time over the interval, without decimals.
class FPSCounter1 : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<FPSCounter1>& c);
  float updateInterval = 0.5f;

protected:
  void onStart() override;
  void onFrame() override;

private:
  float m_accumulated = 0.0f;
  int m_frames = 0;
  float m_timeLeft = 0.0f;
};

}  // namespace menu

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// A frame-rate text toggled by the "0" key: while shown, its UiText holds the whole number
/// 1 / frame time, or "0" while the game is paused; while hidden, nothing.
class BatteryFPSCounter : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<BatteryFPSCounter>& c);
  bool pShown = false;

protected:
  void onFrame() override;
};

}  // namespace menu

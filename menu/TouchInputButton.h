#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// A screen button that presses the named virtual input button, as a gamepad button would: a
/// press released on it is one press and release, seen by the next frame the scene steps. Whoever
/// answers that input answers the tap, so the button adds no second receiver.
class TouchInputButton : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<TouchInputButton>& c);
  /// The virtual input button pressed.
  std::string button;
  /// Presses and releases `button` once.
  void Released();

protected:
  void onAwake() override;
};

}  // namespace menu

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// A small screen button that fires the player's weapon ("Fire" to "PLAYER"), or quits with isQuit.
class button_Fire : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<button_Fire>& c);
  bool isQuit = false;
  /// A press going down on the button.
  void Pressed();

protected:
  void onAwake() override;
};

}  // namespace menu

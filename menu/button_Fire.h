#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// A small screen button that fires the player's weapon ("Fire" to "PLAYER"), or quits with isQuit.
class button_Fire : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<button_Fire>& c);
  bool isQuit = false;
  /// The drone's weapon selector, when the button lives outside the drone: at start the button
  /// hands itself to it ("SetButtonFire"), which shows it only while a weapon that fires is armed.
  engine::ObjectHandle weapons;
  /// A press going down on the button.
  void Pressed();

protected:
  void onAwake() override;
  void onStart() override;
};

}  // namespace menu

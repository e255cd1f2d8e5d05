#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// Gives the keyboard and gamepad focus to `myButton` whenever it is enabled, and when its scene
/// starts if `ifStart` is set.
class SelectButtonFocus : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<SelectButtonFocus>& c);
  engine::ObjectHandle myButton;
  bool ifStart = false;

protected:
  void onEnable() override;
  void onStart() override;

private:
  void focus();
};

}  // namespace menu

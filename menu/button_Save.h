#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// The terrain-detail save of the settings panel: writes the detail of the active terrain (the
/// share of bushes drawn and the full-detail tree count, both as floats) to the store, where
/// every location's scenery reads it when it loads, and prints the stored density.
class button_Save : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<button_Save>& c);
  /// A press released on the button: saves.
  void Released();
};

}  // namespace menu

#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// The controller diagnostics panel: every frame each of "Axis 1" to "Axis 28" writes "positive",
/// "negative" or nothing into its label, and each controller button 0 to 19 "pressed" or nothing.
/// Labels are the objects named "Axis N" and "Button N" under this one (UiText).
class DetectUnknownControllerMappings : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<DetectUnknownControllerMappings>& c);

  /// The reading of axis N (1..28) and button N (0..19) as shown.
  static std::string axisReading(float value);
  static std::string buttonReading(bool held);

protected:
  void onFrame() override;
};

}  // namespace menu

#pragma once

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/GuiPanel.h"

namespace sandbox {

/// A label panel of its object's Euler X and Y angles as they were when the scene started.
class ReadOut : public engine::GuiBehaviour {
public:
  static void describe(engine::ClassBuilder<ReadOut>& c);

  /// Degrees.
  float eulerX = 0.0f, eulerY = 0.0f;

  void onGui(engine::GuiPanel& gui) override;

protected:
  void onStart() override;
};

/// A label panel that shows only its title "Euler Values".
class Telemetry : public engine::GuiBehaviour {
public:
  void onGui(engine::GuiPanel& gui) override;
};

}  // namespace sandbox

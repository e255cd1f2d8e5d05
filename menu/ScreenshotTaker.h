#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// The receiver of the screenshot buttons (on the object "ExampleWindowProfile"): "takeScreen"
/// keeps a picture of the next drawn frame in the save folder's screenshots, as F12 does.
class ScreenshotTaker : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<ScreenshotTaker>& c);

  void takeScreen();
};

}  // namespace menu

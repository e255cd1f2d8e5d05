#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// Stretches its object's screen texture over the window when its scene starts: x from
/// −width / 1.9, y from −height / 2 around the object's screen point, 1.1 × width by height.
class Full_screen : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Full_screen>&) {}

protected:
  void onStart() override;
};

}  // namespace menu

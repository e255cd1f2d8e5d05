#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// Gives a text of either kind (UiText or the older screen text) `colour`.
void colourText(engine::GameObject& object, const glm::vec4& colour);

/// Sets `color` on its object's text when its scene starts (the frame-rate counters' colour).
class colorize_FPS_Counter : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<colorize_FPS_Counter>& c);
  glm::vec4 color{1.0f};

protected:
  void onStart() override;
};

}  // namespace menu

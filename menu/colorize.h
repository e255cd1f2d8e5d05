#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace menu {

/// Sets `color` when its scene starts: on its object's text (`ifGUI_Text`), its screen texture
/// (`ifGUI_Texture`), or else its renderer.
class colorize : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<colorize>& c);
  glm::vec4 color{1.0f};
  bool ifGUI_Text = false, ifGUI_Texture = false;

protected:
  void onStart() override;
};

}  // namespace menu

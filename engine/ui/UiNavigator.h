#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

class InputState;

/// Feeds the scene's input to its UiFocus every frame: the arrow keys, the controller's d-pad
/// and left stick move the focus; "return", keypad enter, the controller's A button and a virtual
/// "Submit" button submit.
/// One per scene that has focusable widgets; it reads the InputState service of its scene.
/// Stick and d-pad moves act when they cross half way, once per push.
class UiNavigator : public Behaviour {
public:
  static void describe(ClassBuilder<UiNavigator>& c);

  /// Reads `input` and applies one frame's navigation to the focus of this scene.
  void apply(const InputState& input);

protected:
  void onFrame() override;

private:
  int m_heldX = 0;  // the stick/d-pad direction seen last frame: -1, 0 or 1
  int m_heldY = 0;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

/// An on/off box with an optional caption to its right. A click, submit while selected, toggle()
/// or setIsOn with a different value flips `isOn` and fires valueChanged listeners and the
/// `onValueChanged` bindings with the new state.
class UiToggle : public UiSelectable {
public:
  static void describe(ClassBuilder<UiToggle>& c);

  bool isOn = false;
  std::vector<UiBinding> onValueChanged;
  std::string text;
  int fontSize = 16;
  glm::vec4 checkColor{0.35f, 0.65f, 1.0f, 1.0f};

  /// C++ listeners of a changed state, given the new state.
  UiEvent<bool> valueChanged;

  /// Sets the state; tells the listeners when it changed (message operation "SetIsOn").
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on) { isOn = on; }
  /// Flips the state as the player would: only while interactable, enabled and active; returns
  /// whether it flipped (message operation "Toggle").
  bool toggle();

  /// toggle() as a message operation.
  void toggleOperation() { toggle(); }

  void submit() override { toggle(); }
  void pointerClick() override { toggle(); }
  void draw(UiPainter& painter) override;
};

}  // namespace engine

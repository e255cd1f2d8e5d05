#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

/// A button: a click by pointer, the submit input while it is selected, or press() from code
/// fires onClick listeners and then the `onClick` bindings. `text` is an optional caption drawn
/// on it (a UiText on a child does the same with more settings).
class UiButton : public UiSelectable {
public:
  static void describe(ClassBuilder<UiButton>& c);

  std::vector<UiBinding> onClick;
  std::string text;
  /// Caption height in reference pixels and its colour.
  int fontSize = 16;
  glm::vec4 textColor{1.0f, 1.0f, 1.0f, 1.0f};

  /// C++ listeners of a click.
  UiEvent<> clicked;

  /// Presses the button as the player would: fires the click when it is interactable, enabled
  /// and active; returns whether it fired. Message operation "Press".
  bool press();
  /// Fires the click whatever the button's state (listeners, then bindings).
  void click();

  /// press() as a message operation (operations return nothing).
  void pressOperation() { press(); }

  void submit() override { press(); }
  void pointerClick() override { press(); }
  void draw(UiPainter& painter) override;
};

}  // namespace engine

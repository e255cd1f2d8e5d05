#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiText.h"

namespace engine {

/// A text label standing in the 3D world at its object's position, drawn facing the screen,
/// `characterSize` metres high, over the scene (it is not hidden by what stands in front of it).
/// Drawn only when the scene provides a UiWorldView (the renderer's camera projection).
class UiText3D : public UiGraphic {
public:
  static void describe(ClassBuilder<UiText3D>& c);

  std::string text;
  /// Height of a line in metres.
  float characterSize = 0.5f;
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  UiAlignment anchor = UiAlignment::Center;

  void setText(std::string value) { text = std::move(value); }

  bool screenRect(glm::vec2 screenSize, ScreenRect& out) const override;
  void draw(UiPainter& painter) override;
};

}  // namespace engine

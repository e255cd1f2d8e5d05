#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

/// Where text sits in its rectangle (stored in scene files as the whole number shown).
enum class UiAlignment {
  TopLeft = 0,
  Top = 1,
  TopRight = 2,
  Left = 3,
  Center = 4,
  Right = 5,
  BottomLeft = 6,
  Bottom = 7,
  BottomRight = 8,
};

/// A text in its object's UiRect; "\n" starts a new line.
class UiText : public UiGraphic {
public:
  static void describe(ClassBuilder<UiText>& c);

  std::string text;
  /// Height of a line in reference pixels (scaled with the canvas).
  int fontSize = 16;
  /// [r, g, b, a], each 0..1.
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  UiAlignment alignment = UiAlignment::Center;

  /// Message operations "SetText" and "SetFontSize".
  void setText(std::string value) { text = std::move(value); }
  void setFontSize(int size) { fontSize = size; }

  void draw(UiPainter& painter) override;
};

}  // namespace engine

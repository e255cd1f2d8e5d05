#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

/// A filled rectangle in its object's UiRect, or a texture tinted by `color` when `texture` names
/// one the window loop knows (UiTextureLookup). A selectable widget on the same object tints it
/// with its state colour and draws no background of its own.
class UiImage : public UiGraphic {
public:
  static void describe(ClassBuilder<UiImage>& c);

  /// [r, g, b, a], each 0..1.
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  /// Texture or sprite name; empty for a plain colour.
  std::string texture;
  /// Presses on the image go no further down (a window's panel shields what lies behind it).
  bool raycastTarget = true;
  /// Drawn over every other graphic, wherever it stands in the hierarchy (a screen fade).
  bool onTop = false;

  void draw(UiPainter& painter) override;
  bool takesPointer() const override { return raycastTarget; }
  bool drawsOnTop() const override { return onTop; }
};

}  // namespace engine

#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiText.h"

namespace engine {

/// An older flat screen text at its object's screen point (see UiScreenTexture), shifted by
/// `pixelOffset` screen pixels (y upwards); `anchor` says which point of the text sits there.
/// Its size is in screen pixels, unscaled by the window size.
class UiScreenText : public UiGraphic {
public:
  static void describe(ClassBuilder<UiScreenText>& c);

  std::string text;
  int fontSize = 16;
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec2 pixelOffset{0.0f, 0.0f};
  UiAlignment anchor = UiAlignment::TopLeft;

  void setText(std::string value) { text = std::move(value); }

  /// The rectangle the text covers (its measured size placed by `anchor`); empty before fonts
  /// are loaded, so there it is a point.
  bool screenRect(glm::vec2 screenSize, ScreenRect& out) const override;
  void draw(UiPainter& painter) override;
};

}  // namespace engine

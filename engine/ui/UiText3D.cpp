#include "engine/ui/UiText3D.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void UiText3D::describe(ClassBuilder<UiText3D>& c) {
  c.field("text", &UiText3D::text)
      .field("characterSize", &UiText3D::characterSize)
      .field("color", &UiText3D::color)
      .field("anchor", &UiText3D::anchor);
  c.op("SetText", &UiText3D::setText);
}

// Without a camera projection the text has no place on the screen.
bool UiText3D::screenRect(glm::vec2, ScreenRect&) const { return false; }

void UiText3D::draw(UiPainter& painter) {
  const UiWorldView* view = painter.worldView();
  if (!view || text.empty()) return;
  const auto projected = view->project(transform().position(), painter.screenSize());
  if (!projected) return;
  const float pixels = characterSize * projected->pixelsPerMetre;
  // Texts too small to read, or filling the screen, are left out.
  if (pixels < 2.0f || pixels > painter.screenSize().y) return;
  const glm::vec2 size = measureText(text, pixels);
  const glm::vec2 corner = alignIn({projected->pixel.x, projected->pixel.y, 0.0f, 0.0f}, size, anchor);
  painter.text({corner.x, corner.y, size.x, size.y}, text, pixels, color, UiAlignment::Center);
}

}  // namespace engine

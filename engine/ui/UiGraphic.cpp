/*
 * Gives graphics their default screen rectangle through the shared UiRect lookup.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/ui/UiRect.h"

namespace engine {

bool UiGraphic::screenRect(glm::vec2 screenSize, ScreenRect& out) const {
  return widgetScreenRect(gameObject(), screenSize, out);
}

}  // namespace engine

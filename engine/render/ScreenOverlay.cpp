#include "engine/render/ScreenOverlay.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void ScreenOverlay::describe(ClassBuilder<ScreenOverlay>& b) {
  b.field("color", &ScreenOverlay::color)
      .field("texture", &ScreenOverlay::texture)
      .field("shown", &ScreenOverlay::shown)
      .field("pixelInset", &ScreenOverlay::pixelInset)
      .field("order", &ScreenOverlay::order)
      .op("show", &ScreenOverlay::show)
      .op("hide", &ScreenOverlay::hide);
}

void ScreenOverlay::onAwake() { renderWorld(scene()).overlays.join(*this); }
void ScreenOverlay::onDestroy() { renderWorld(scene()).overlays.leave(*this); }

glm::vec4 ScreenOverlay::screenRect(glm::vec2 screenSize) const {
  if (pixelInset.z == 0.0f || pixelInset.w == 0.0f) return {0.0f, 0.0f, screenSize.x, screenSize.y};
  // The inset counts from the centre with y up; the window counts from the top-left with y down.
  const float left = screenSize.x * 0.5f + pixelInset.x;
  // With y up, the top edge lies at y + height, and flipping the axis turns that sum into a
  // subtraction. On an 800 × 600 screen the inset (-100, 50, 200, 40) gives left 300 and top 300 -
  // 90 = 210.
  const float top = screenSize.y * 0.5f - (pixelInset.y + pixelInset.w);
  return {left, top, pixelInset.z, pixelInset.w};
}

}  // namespace engine

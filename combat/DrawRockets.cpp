#include "combat/DrawRockets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiScreenTexture.h"

namespace combat {

namespace {
constexpr glm::vec4 kIconColour{1.0f, 0.55f, 0.2f, 0.9f};  // tints the icon; the colour alone without one
constexpr float kIconHeight = 24.0f;
}  // namespace

void DrawRockets::onStart() {
  maxRockets = rocketWidth > 0 ? rocketTextureWidth / rocketWidth : 0;
  // One icon per rocket, and one more for the part of the strip beyond its whole icons.
  const int icons = maxRockets + (rocketTextureWidth > maxRockets * rocketWidth ? 1 : 0);
  m_icons.clear();  // a copy's own strip, not its original's
  for (int i = 0; i < icons; ++i) {
    engine::GameObject& icon = scene().createObject("Rocket_Icon");
    m_icons.push_back(icon.handle());
    auto& look = icon.addComponent<engine::UiScreenTexture>();
    look.texture = rocketTexture;
    look.color = kIconColour;
    look.raycastTarget = false;
  }
  layout();
}

void DrawRockets::UpdateRockets(int count) {
  rocketCount = count;
  layout();
}

int DrawRockets::shownWidth() const {
  return std::clamp(rocketTextureWidth - rocketWidth * (maxRockets - rocketCount), 0, rocketTextureWidth);
}

void DrawRockets::onDisable() {
  for (const engine::ObjectHandle& handle : m_icons)
    if (engine::GameObject* icon = handle.get()) icon->setActive(false);
}

void DrawRockets::onDestroy() {
  for (const engine::ObjectHandle& handle : m_icons)
    if (engine::GameObject* icon = handle.get()) icon->destroy();
}

void DrawRockets::layout() {
  const float shown = float(shownWidth());
  const bool drawn = gameObject().activeInHierarchy();
  float x = 0.0f;
  for (const engine::ObjectHandle& handle : m_icons) {
    engine::GameObject* icon = handle.get();
    auto* look = icon ? icon->getComponent<engine::UiScreenTexture>() : nullptr;
    if (!look) continue;
    const float width = std::min(float(rocketWidth), shown - x);
    icon->setActive(drawn && width > 0.0f);
    // From the screen's bottom-left corner, y upwards.
    icon->transform().setPosition({0.0f, 0.0f, 0.0f});
    look->pixelInset = {posX + x, posY, std::max(width, 0.0f), kIconHeight};
    x += float(rocketWidth);
  }
}

}  // namespace combat

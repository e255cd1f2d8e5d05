#include "menu/button_Fire.h"

#include "engine/app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiScreenTexture.h"
#include "foundation/SceneMessages.h"

namespace menu {

void button_Fire::describe(engine::ClassBuilder<button_Fire>& c) {
  c.field("isQuit", &button_Fire::isQuit).field("weapons", &button_Fire::weapons).op("Pressed", &button_Fire::Pressed);
}

void button_Fire::onAwake() {
  if (auto* texture = gameObject().getComponent<engine::UiScreenTexture>()) texture->pressedDown.addListener([this] { Pressed(); });
}

void button_Fire::onStart() {
  if (engine::GameObject* selector = weapons.get())
    foundation::send(*selector, "SetButtonFire", gameObject().handle(), foundation::Scope::Object,
                     foundation::Receiver::Required);
}

void button_Fire::Pressed() {
  if (isQuit) {
    if (engine::Game* game = scene().service<engine::Game>()) game->quit();
    // Keeps a quit button from also firing, even when no Game service was found.
    return;
  }
  foundation::sendTo(scene(), "PLAYER", "Fire", {}, foundation::Scope::Broadcast, foundation::Receiver::Required);
  scene().log().info("FIRE");
}

}  // namespace menu

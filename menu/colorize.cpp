/*
 * Gives one colour to one kind of component, once, at scene start; changing the field later does
 * not reach the component.
 */
#include "menu/colorize.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiScreenTexture.h"
#include "menu/colorize_FPS_Counter.h"

namespace menu {

void colorize::describe(engine::ClassBuilder<colorize>& c) {
  c.field("color", &colorize::color).field("ifGUI_Text", &colorize::ifGUI_Text).field("ifGUI_Texture", &colorize::ifGUI_Texture);
}

void colorize::onStart() {
  // Text is tested first, so with both flags set the screen texture keeps its own colour.
  if (ifGUI_Text) return colourText(gameObject(), color);
  if (ifGUI_Texture) {
    if (auto* texture = gameObject().getComponent<engine::UiScreenTexture>()) texture->color = color;
    return;
  }
  if (auto* renderer = gameObject().getComponent<engine::MeshRenderer>()) renderer->color = color;
}

}  // namespace menu

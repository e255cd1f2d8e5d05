/*
 * Colours an object's text at scene start through colourText, which colorize uses too.
 */
#include "menu/colorize_FPS_Counter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiScreenText.h"
#include "engine/ui/UiText.h"

namespace menu {

void colourText(engine::GameObject& object, const glm::vec4& colour) {
  // The two kinds are tried independently: an object with both gets both coloured, one with
  // neither stays unchanged.
  if (auto* text = object.getComponent<engine::UiText>()) text->color = colour;
  if (auto* text = object.getComponent<engine::UiScreenText>()) text->color = colour;
}

void colorize_FPS_Counter::describe(engine::ClassBuilder<colorize_FPS_Counter>& c) {
  c.field("color", &colorize_FPS_Counter::color);
}

void colorize_FPS_Counter::onStart() { colourText(gameObject(), color); }

}  // namespace menu

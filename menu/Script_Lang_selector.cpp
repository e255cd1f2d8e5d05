/*
 * Chooses one of three texts by language code, once at scene start, and writes it into the label
 * on the same object; changing the code later has no effect.
 */
#include "menu/Script_Lang_selector.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText3D.h"

namespace menu {

void Script_Lang_selector::describe(engine::ClassBuilder<Script_Lang_selector>& c) {
  using S = Script_Lang_selector;
  c.field("Lang_selector", &S::Lang_selector).field("Lang_EN", &S::Lang_EN).field("Lang_FR", &S::Lang_FR);
  c.field("Lang_RU", &S::Lang_RU);
}

void Script_Lang_selector::onStart() {
  auto* text = gameObject().getComponent<engine::UiText3D>();
  if (!text) return;
  // The comparison is case-sensitive, so "EN" matches none of the branches.
  if (Lang_selector == "en") text->setText(Lang_EN);
  else if (Lang_selector == "fr") text->setText(Lang_FR);
  else if (Lang_selector == "ru") text->setText(Lang_RU);
}

}  // namespace menu

/*
 * Copies an object's name into its own text components once at start, so later renames don't show.
 */
#include "sandbox/NameLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiText3D.h"

namespace sandbox {

void NameLabel::describe(engine::ClassBuilder<NameLabel>& c) { c.field("textFromParent", &NameLabel::textFromParent); }

void NameLabel::onStart() {
  const engine::GameObject* source = textFromParent ? gameObject().parent() : &gameObject();
  // With textFromParent set on a root object there is no source, and the existing text stays.
  if (!source) return;
  if (auto* text = gameObject().getComponent<engine::UiText>()) text->text = source->name();
  if (auto* text = gameObject().getComponent<engine::UiText3D>()) text->text = source->name();
}

}  // namespace sandbox

#include "menu/music_check.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace menu {

void music_check::describe(engine::ClassBuilder<music_check>& c) { c.field("MusicObj", &music_check::MusicObj); }

void music_check::onStart() {
  const engine::GameObject* original = MusicObj.get();
  if (!original || scene().find("music(Clone)")) return;
  engine::GameObject& player = scene().instantiate(*original, transform().position(), transform().rotation());
  scene().keepAcrossLoads(player);
}

}  // namespace menu

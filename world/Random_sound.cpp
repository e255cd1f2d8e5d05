#include "world/Random_sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "world/WorldSounds.h"

namespace world {

using R = Random_sound;

void R::describe(engine::ClassBuilder<R>& c) {
  c.field("Explosive1", &R::Explosive1).field("Explosive2", &R::Explosive2).field("Explosive3", &R::Explosive3);
  c.field("pRandomSound", &R::pRandomSound);
}

void R::onStart() {
  addWorldClips(scene());
  pRandomSound = scene().random().range(1, 4);
  auto* source = gameObject().getComponent<engine::AudioSource>();
  if (!source) return;
  source->clip = pRandomSound == 1 ? Explosive1 : pRandomSound == 2 ? Explosive2 : Explosive3;
  source->play();
}

}  // namespace world

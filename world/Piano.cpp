#include "world/Piano.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "world/WorldSounds.h"

namespace world {

void Piano::onStart() { addWorldClips(scene()); }

void Piano::onPointerDown() {
  if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->play();
}

}  // namespace world

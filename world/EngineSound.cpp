#include "world/EngineSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace world {

engine::AudioSource* audioSourceOf(const engine::ObjectHandle& object) {
  engine::GameObject* o = object.get();
  return o ? o->getComponent<engine::AudioSource>() : nullptr;
}

void playEngineLoop(const engine::ObjectHandle& object, const std::string& clip, float volume) {
  engine::AudioSource* source = audioSourceOf(object);
  if (!source) return;
  source->clip = clip;
  source->loop = true;
  source->volume = volume;
  source->play();
}

}  // namespace world

#include "engine/audio/AudioClasses.h"

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void registerAudioClasses(BehaviourRegistry& registry) {
  registry.addEach<AudioSource, AudioListener, AudioHighPassFilter>();
}

}  // namespace engine

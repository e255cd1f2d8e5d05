/*
 * Registers the cutoff without limiting it; AudioScene clamps the value whenever it reads it.
 */
#include "engine/audio/AudioHighPassFilter.h"

#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void AudioHighPassFilter::describe(ClassBuilder<AudioHighPassFilter>& c) {
  c.field("cutoffFrequency", &AudioHighPassFilter::cutoffFrequency);
}

}  // namespace engine

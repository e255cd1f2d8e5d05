#pragma once

namespace engine {

class BehaviourRegistry;

/// Registers "AudioSource", "AudioListener" and "AudioHighPassFilter" with their settings.
void registerAudioClasses(BehaviourRegistry& registry);

}  // namespace engine

/*
 * Keeps the listener in its scene's list while enabled; the list's front is heard.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioScene.h"

namespace engine {

void AudioListener::onEnable() { AudioScene::of(scene()).addListener(*this); }

void AudioListener::onDisable() { AudioScene::of(scene()).removeListener(*this); }

}  // namespace engine

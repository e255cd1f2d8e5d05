#pragma once

#include <string>

#include "engine/core/ObjectHandle.h"

namespace engine {
class AudioSource;
}

namespace world {

/// The audio source on the object, or nullptr.
engine::AudioSource* audioSourceOf(const engine::ObjectHandle& object);
/// Sets the source on `object` to loop `clip` at `volume` and plays it.
void playEngineLoop(const engine::ObjectHandle& object, const std::string& clip, float volume);

}  // namespace world

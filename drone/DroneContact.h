#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

namespace drone {

/// Whether `other` belongs to the drone `root` (the drone itself or one of its parts): a part's
/// contact volume overlapping its own drone is no contact.
bool belongsTo(const engine::Collider& other, const engine::ObjectHandle& root);

/// Plays `clip` once on the sound source of `object`, if it has one and the clip is named.
void playOneShotOn(const engine::GameObject& object, const std::string& clip);
/// Whether the sound source of `object` is playing (false without one).
bool soundPlaying(const engine::GameObject& object);

/// The "isExpertMode_Pref" of the scene's store (0 without one).
int storedExpertMode(engine::Scene& scene);

}  // namespace drone

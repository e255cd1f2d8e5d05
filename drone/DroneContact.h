#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace drone {

/// Whether `other` belongs to the drone `root` (the drone itself or one of its parts): a part's
/// contact volume overlapping its own drone is no contact.
bool belongsTo(const engine::Collider& other, const engine::ObjectHandle& root);

/// Plays `clip` once on the sound source of `object`, if it has one and the clip is named.
void playOneShotOn(const engine::GameObject& object, const std::string& clip);
/// Whether the sound source of `object` is playing (false without one).
bool soundPlaying(const engine::GameObject& object);

/// The particle system on `effect` (nullptr when the object or its system is missing).
engine::ParticleSystem* particlesOf(const engine::ObjectHandle& effect);
/// A fresh burst of `effect` at `position` (world): it is stopped if still playing and played.
void replayAt(const engine::ObjectHandle& effect, glm::vec3 position);
/// Leaf particles before any foliage: paused, with emission off.
void holdLeaves(const engine::ObjectHandle& leaves);

/// The "isExpertMode_Pref" of the scene's store (0 without one).
int storedExpertMode(engine::Scene& scene);

}  // namespace drone

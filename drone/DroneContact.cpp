// Helpers of the drone's parts: whether a collider is the drone's own, one-shot sounds, particle bursts.
#include "drone/DroneContact.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/Store.h"
#include "foundation/StoreKeys.h"

namespace drone {

bool belongsTo(const engine::Collider& other, const engine::ObjectHandle& root) {
  const engine::GameObject* drone = root.get();
  if (!drone) return false;
  const engine::GameObject& object = other.gameObject();
  // The drone itself is compared separately, so a collider directly on the root counts as its own
  // too.
  return &object == drone || object.isDescendantOf(*drone);
}

void playOneShotOn(const engine::GameObject& object, const std::string& clip) {
  if (auto* source = object.getComponent<engine::AudioSource>(); source && !clip.empty()) source->playOneShot(clip);
}

bool soundPlaying(const engine::GameObject& object) {
  const auto* source = object.getComponent<engine::AudioSource>();
  return source && source->isPlaying();
}

// The pointer is meant for immediate use; keep the handle, not the pointer, across frames.
engine::ParticleSystem* particlesOf(const engine::ObjectHandle& effect) {
  const engine::GameObject* o = effect.get();
  return o ? o->getComponent<engine::ParticleSystem>() : nullptr;
}

void replayAt(const engine::ObjectHandle& effect, glm::vec3 position) {
  engine::ParticleSystem* particles = particlesOf(effect);
  if (!particles) return;
  particles->transform().setPosition(position);
  // Stopped first, so every hit gets its own burst even while the last one still flies.
  particles->stop();
  particles->play();
}

void holdLeaves(const engine::ObjectHandle& leaves) {
  if (engine::ParticleSystem* particles = particlesOf(leaves)) {
    particles->pause();
    particles->emissionEnabled = false;
  }
}

int storedExpertMode(engine::Scene& scene) {
  const engine::Store* store = scene.service<engine::Store>();
  return store ? store->getInt(foundation::kIsExpertModePref) : 0;
}

}  // namespace drone

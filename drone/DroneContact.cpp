#include "drone/DroneContact.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/store/Store.h"
#include "foundation/StoreKeys.h"

namespace drone {

bool belongsTo(const engine::Collider& other, const engine::ObjectHandle& root) {
  const engine::GameObject* drone = root.get();
  if (!drone) return false;
  const engine::GameObject& object = other.gameObject();
  return &object == drone || object.isDescendantOf(*drone);
}

void playOneShotOn(const engine::GameObject& object, const std::string& clip) {
  if (auto* source = object.getComponent<engine::AudioSource>(); source && !clip.empty()) source->playOneShot(clip);
}

bool soundPlaying(const engine::GameObject& object) {
  const auto* source = object.getComponent<engine::AudioSource>();
  return source && source->isPlaying();
}

int storedExpertMode(engine::Scene& scene) {
  const engine::Store* store = scene.service<engine::Store>();
  return store ? store->getInt(foundation::kIsExpertModePref) : 0;
}

}  // namespace drone

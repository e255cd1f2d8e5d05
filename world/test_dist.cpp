#include "world/test_dist.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderWorld.h"
#include "foundation/FieldRead.h"
#include "foundation/SceneMessages.h"
#include "world/WorldSounds.h"

namespace world {

using T = test_dist;

void T::describe(engine::ClassBuilder<T>& c) {
  c.field("DroneObj", &T::DroneObj).field("ifContact", &T::ifContact).field("ContactedObj", &T::ContactedObj);
}

void T::onAwake() { m_random.reseed(engine::presentationSeed(scene(), serial())); }

void T::onStart() { addWorldClips(scene()); }

engine::GameObject* T::drone() {
  // The race makes its drone after the scene has started, so an unset reference finds it later.
  if (!DroneObj.get())
    if (engine::GameObject* named = scene().find("Drone")) DroneObj = named->handle();
  return DroneObj.get();
}

void T::onTriggerStay(engine::Collider& other) {
  // A body passes as one: the drone's propeller volumes are colliders of their own on its body.
  const engine::Rigidbody* body = other.attachedRigidbody();
  engine::GameObject& passing = body ? body->gameObject() : other.gameObject();
  if (ifContact || ContactedObj.get() == &passing || other.gameObject().tag() == "action") return;
  ContactedObj = passing.handle();
  startSequence(react());
}

engine::Sequence T::react() {
  ifContact = true;
  if (engine::GameObject* d = drone()) {
    const float speed = foundation::numberField(*d, "pSpeedReal", 0.0f);
    const bool dead = foundation::numberField(*d, "pDead", 0.0f) != 0.0f;
    if (speed > kFastDrone && !dead) {
      const float r = m_random.range(0.2f, 0.3f);
      if (auto* sound = gameObject().getComponent<engine::AudioSource>()) {
        sound->pitch = r + speed / 100.0f;
        sound->volume = r + speed / 75.0f;
        sound->play();
      }
      foundation::send(*d, "ApplyCameraFX2", {}, foundation::Scope::Object, foundation::Receiver::Required);
    }
  }
  co_await engine::wait(kBlocked);
  ifContact = false;
}

}  // namespace world

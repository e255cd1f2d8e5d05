#include "world/car_collision_event.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "foundation/SceneMessages.h"

namespace world {

void car_collision_event::onCollisionEnter(const engine::Collision& collision) { touched(*collision.collider); }

void car_collision_event::onTriggerEnter(engine::Collider& other) {
  // A collider on a body also meets the solid collider, and is heard there once.
  if (!other.attachedRigidbody()) touched(other);
}

void car_collision_event::touched(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.name().find("Zomby") == std::string::npos) return;
  foundation::send(object, "ApplyDamage", kRamDamage, foundation::Scope::Broadcast, foundation::Receiver::Optional);
}

}  // namespace world

#include "world/Tornado.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "world/LookRotation.h"

namespace world {

void Tornado::describe(engine::ClassBuilder<Tornado>& c) {
  c.field("target", &Tornado::target).field("objTornado", &Tornado::objTornado).field("objCylindr", &Tornado::objCylindr);
}

void Tornado::onPhysicsStep() {
  engine::Transform& t = transform();
  if (const engine::GameObject* aim = target.get()) {
    glm::vec3 toward = aim->transform().position() - t.position();
    toward.y = 0.0f;  // it stays upright
    t.setRotation(lookRotation(toward));
  }
  if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->addRelativeForce({0, 0, kPush});
  if (engine::GameObject* funnel = objTornado.get()) funnel->transform().setPosition(t.position() - glm::vec3(0, 2, 0));
  if (engine::GameObject* volume = objCylindr.get()) volume->transform().setPosition(t.position());
}

void tornado_collider::onTriggerStay(engine::Collider& other) {
  if (other.gameObject().name() != "Drone") return;
  engine::Rigidbody* body = other.attachedRigidbody();
  if (!body) return;
  body->addRelativeTorque({0, kSpin, 0});
  body->addForce({0, kLift, 0});
}

}  // namespace world

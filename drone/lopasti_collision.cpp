/*
 * Logs the name of the collision's game object when contact begins, and does nothing else.
 */
#include "drone/lopasti_collision.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"

namespace drone {

void lopasti_collision::onCollisionEnter(const engine::Collision& collision) {
  scene().log().info(collision.gameObject().name());
}

}  // namespace drone

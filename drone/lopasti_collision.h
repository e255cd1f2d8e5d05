#pragma once

#include "engine/core/Behaviour.h"

namespace drone {

/// Logs the name of every collider that starts touching the blade.
class lopasti_collision : public engine::Behaviour {
protected:
  void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace drone

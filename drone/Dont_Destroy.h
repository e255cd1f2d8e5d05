#pragma once

#include "engine/core/Behaviour.h"

namespace drone {

/// Keeps its object (with its root) alive when another scene is loaded.
class Dont_Destroy : public engine::Behaviour {
protected:
  void onAwake() override;
};

}  // namespace drone

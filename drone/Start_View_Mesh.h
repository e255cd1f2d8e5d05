#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"

namespace drone {

/// Shows its object's mesh when the scene starts, or hides it when `ifRevers` is set.
class Start_View_Mesh : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Start_View_Mesh>& c);

  bool ifRevers = false;  ///< hide instead of show

protected:
  void onStart() override;
};

}  // namespace drone

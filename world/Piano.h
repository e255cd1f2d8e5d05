#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// A playable piano: a tap or click on its collider plays its audio source.
class Piano : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Piano>& c) { c.field("tone", &Piano::tone); }

  float tone = 0.0f;  ///< kept for the scene files; it changes nothing

protected:
  void onStart() override;
  void onPointerDown() override;
};

}  // namespace world

#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// A tree of random size and heading: at scene start its scale becomes s in 0.6..1 on every axis
/// and its local rotation's y component a value in 0..1 (renormalised), a turn about its up axis.
class tree_scale : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<tree_scale>&) {}

protected:
  void onStart() override;
};

}  // namespace world

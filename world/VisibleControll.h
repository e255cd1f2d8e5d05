#pragma once

#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// Draws its object's mesh only while a camera sees it: every frame its mesh renderer is
/// switched on when the mesh's bounds lie in an enabled camera's view and off when they don't.
/// The view is judged from the bounds, not from whether the mesh was drawn, so a renderer that
/// was switched off comes on again as soon as its place is in view.
class VisibleControll : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<VisibleControll>&) {}

protected:
  void onFrame() override;
};

}  // namespace world

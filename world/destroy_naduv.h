#pragma once

#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace world {

/// An inflatable that bursts when a propeller touches it ("DestroyObj"): a copy of `objSalut`
/// is made where it was and it is removed.
class destroy_naduv : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<destroy_naduv>& c);

  engine::Prefab objSalut;  ///< the burst effect

  void DestroyObj();

private:
  bool m_burst = false;
};

}  // namespace world

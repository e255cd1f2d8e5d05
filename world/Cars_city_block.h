#pragma once

#include <string_view>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// Keeps the children of one city block active only near the drone: once a second each child
/// is made active exactly when it is within the distance its name selects ("Mens_1", "Cars_1"
/// and "Svetofor_Object": `MinDist_1`; "Mens_2", "Cars_2": `MinDist_2`; "Cars_3": `MinDist_3`;
/// any other name keeps the distance of the child before it, 0 before the first). Metres.
class Cars_city_block : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Cars_city_block>& c);

  engine::ObjectHandle objTarget;  ///< the object named "Drone", found at scene start or, made later, at a check
  int MinDist_1 = 0, MinDist_2 = 0, MinDist_3 = 0;
  int MinDist = 0;                 ///< the distance in use

  /// The distance a child of this name selects, or `previous` for other names.
  int limitFor(std::string_view name, int previous) const;
  /// One check of every child.
  void check();

protected:
  void onStart() override;

private:
  engine::Sequence checkEverySecond();
};

}  // namespace world

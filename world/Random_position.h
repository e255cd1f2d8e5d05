#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// An object placed at one of its candidate spots: at scene start, unless `ifTrigger`, a whole
/// number n is drawn from 1 to `pMaxRand` − 1 and the object moves to spot n.
class Random_position : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Random_position>& c);

  engine::ObjectHandle pRandTransform_01, pRandTransform_02, pRandTransform_03, pRandTransform_04, pRandTransform_05;
  int pMaxRand = 5;
  bool ifTrigger = false;      ///< stay where it is
  int pTransformPosCount = 0;  ///< the spot drawn

protected:
  void onStart() override;
};

}  // namespace world

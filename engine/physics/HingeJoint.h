#pragma once

#include "engine/physics/Joint.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Turns about `axis` only; with useLimits the angle stays in [minLimit, maxLimit] degrees.
class HingeJoint : public Joint {
public:
  bool useLimits = false;
  float minLimit = 0.0f;  ///< degrees
  float maxLimit = 0.0f;  ///< degrees

  static void describe(ClassBuilder<HingeJoint>& c);

protected:
  std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) const override;
};

}  // namespace engine

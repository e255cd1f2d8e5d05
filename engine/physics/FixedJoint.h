#pragma once

#include "engine/physics/Joint.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Holds the two bodies in their relative placement.
class FixedJoint : public Joint {
public:
  static void describe(ClassBuilder<FixedJoint>& c);

protected:
  std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) const override;
};

}  // namespace engine

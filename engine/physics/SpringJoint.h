#pragma once

#include "engine/physics/Joint.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Pulls the anchor back to where it lay on the connected side when the joint was made, with a
/// spring of `spring` N/m and a damper of `damper` N·s/m on each world axis; turning is free.
class SpringJoint : public Joint {
public:
  float spring = 10.0f;  ///< newtons per metre
  float damper = 0.2f;   ///< newton-seconds per metre

  static void describe(ClassBuilder<SpringJoint>& c);

protected:
  std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) const override;
};

}  // namespace engine

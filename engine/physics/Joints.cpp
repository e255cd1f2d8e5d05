/*
 * Turns each joint's settings into the Bullet constraint that enforces them. The `makeConstraint`
 * overrides share one contract: two bodies and the joint's frame in each go in, and a new
 * constraint owned by the caller comes out, not yet added to a world. Settings are read once, at
 * that moment, so a constraint already made does not follow later edits. Angles are kept in
 * degrees and converted to radians here, as Bullet expects.
 */
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <glm/trigonometric.hpp>

#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/SpringJoint.h"

namespace engine {

std::unique_ptr<btTypedConstraint> HingeJoint::makeConstraint(btRigidBody& a, btRigidBody& b,
                                                              const btTransform& frameA,
                                                              const btTransform& frameB) const {
  // Bullet hinges about the frames' Z axis; our frames carry the axis on X.
  const btTransform zToX(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
  // A quarter turn about Y carries Z (0, 0, 1) onto X (1, 0, 0). Multiplying on the right applies
  // it inside each frame, so the anchor stays put and only the axes turn; both frames need the
  // same turn or the rest angle would shift.
  auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA * zToX, frameB * zToX, false);
  // Skipping the call leaves Bullet's default, a hinge that turns freely. With limits of -90 and
  // 90 it gets about -1.571 and 1.571.
  if (useLimits) hinge->setLimit(glm::radians(minLimit), glm::radians(maxLimit));
  return hinge;
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::makeConstraint(btRigidBody& a, btRigidBody& b,
                                                                  const btTransform& frameA,
                                                                  const btTransform& frameB) const {
  auto joint = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
  // Bullet twists this joint about the frames' X axis, so no turn is needed as for the hinge. Each
  // limit counts both ways from the aligned pose: a twist limit of 30 allows -30 to 30 degrees.
  joint->setLimit(glm::radians(swing1Limit), glm::radians(swing2Limit), glm::radians(twistLimit));
  return joint;
}

std::unique_ptr<btTypedConstraint> FixedJoint::makeConstraint(btRigidBody& a, btRigidBody& b,
                                                              const btTransform& frameA,
                                                              const btTransform& frameB) const {
  // Bullet's fixed constraint locks all six axes, holding the two frames together in position and
  // rotation.
  return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

std::unique_ptr<btTypedConstraint> SpringJoint::makeConstraint(btRigidBody& a, btRigidBody& b,
                                                               const btTransform& frameA,
                                                               const btTransform& frameB) const {
  auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB);
  // A lower limit above the upper one leaves the axis free; the springs pull the frames together.
  joint->setLinearLowerLimit(btVector3(1, 1, 1));
  joint->setLinearUpperLimit(btVector3(-1, -1, -1));
  // Rotation is freed in the same way, so the bodies may turn about the anchor without resistance
  // from the joint.
  joint->setAngularLowerLimit(btVector3(1, 1, 1));
  joint->setAngularUpperLimit(btVector3(-1, -1, -1));
  // Indices 0 to 2 are the linear axes and 3 to 5 the angular ones, which get no spring. Equal
  // values on all three make the pull the same in every direction.
  for (int i = 0; i < 3; ++i) {
    joint->enableSpring(i, true);
    joint->setStiffness(i, spring);
    joint->setDamping(i, damper);
    // Rest is where the frame origins meet. The overload without a value would take the current
    // offset as rest instead.
    joint->setEquilibriumPoint(i, 0.0f);
  }
  return joint;
}

}  // namespace engine

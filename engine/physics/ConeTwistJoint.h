#pragma once

#include "engine/physics/Joint.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A ball joint for limbs: `axis` is the twist axis; it swings away from it within an elliptic
/// cone of swing1Limit × swing2Limit degrees and twists about it within ±twistLimit degrees.
class ConeTwistJoint : public Joint {
public:
  float swing1Limit = 45.0f;  ///< degrees
  float swing2Limit = 45.0f;  ///< degrees
  float twistLimit = 20.0f;   ///< degrees

  static void describe(ClassBuilder<ConeTwistJoint>& c);

protected:
  std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) const override;
};

}  // namespace engine

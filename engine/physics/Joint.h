#pragma once

#include <cmath>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace engine {

class Rigidbody;
struct JointState;

/// A constraint between the Rigidbody on this object and the Rigidbody on `connectedBody` (or
/// the world, when none). The joint frame sits at `anchor` with its first axis along `axis`, both
/// in this object's local space; the connected side's frame is taken where that frame lies when
/// the joint is made, so the bodies keep their relative placement. A joint whose force exceeds
/// breakForce breaks for good. The joint is made before the first step after it is enabled and
/// both bodies are in the world; disabling it removes it.
class Joint : public Behaviour {
public:
  ObjectHandle connectedBody;           ///< object carrying the other Rigidbody; none: the world
  glm::vec3 anchor{0.0f};               ///< metres, local to this object
  glm::vec3 axis{1.0f, 0.0f, 0.0f};     ///< local to this object
  float breakForce = INFINITY;          ///< newtons
  bool enableCollision = false;         ///< the two bodies still collide with each other

  ~Joint() override;
  /// True once the joint has broken.
  bool isBroken() const;

protected:
  Joint();
  Joint(const Joint& other);  ///< copies the settings; the copy makes its own constraint
  void onEnable() override;
  void onDisable() override;
  /// The Bullet constraint for the two bodies and their joint frames, each in its body's frame
  /// (b is Bullet's fixed body for a joint to the world).
  virtual std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b,
                                                            const btTransform& frameA,
                                                            const btTransform& frameB) const = 0;

private:
  friend struct PhysicsAccess;
  std::unique_ptr<JointState> m_state;
};

}  // namespace engine

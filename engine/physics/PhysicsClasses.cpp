#include "engine/physics/PhysicsClasses.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {
namespace {

// Adds the fields that the joint classes inherit. A pointer to an inherited member has the base
// class's type, so each is cast to a member of T to match ClassBuilder<T>.
template <class T>
void jointFields(ClassBuilder<T>& c) {
  c.field("connectedBody", static_cast<ObjectHandle T::*>(&T::connectedBody))
      .field("anchor", static_cast<glm::vec3 T::*>(&T::anchor))
      .field("axis", static_cast<glm::vec3 T::*>(&T::axis))
      .field("breakForce", static_cast<float T::*>(&T::breakForce))
      .field("enableCollision", static_cast<bool T::*>(&T::enableCollision));
}

}  // namespace

// A member of Collider, so it can name the private settings. The template is defined in this
// source file, which works because the `describe` functions that use it are here as well.
template <class T>
void Collider::describeCommon(ClassBuilder<T>& c) {
  // Settings of the base class, seen as members of T (as the registry's fields expect).
  const auto changed = static_cast<void (T::*)()>(&Collider::settingsChanged);
  // The hook travels with each field, so a value written through the registry signals a change
  // just as a setter should.
  c.field("isTrigger", static_cast<bool T::*>(&Collider::m_isTrigger), changed)
      .field("center", static_cast<glm::vec3 T::*>(&Collider::m_center), changed);
}

void Rigidbody::describe(ClassBuilder<Rigidbody>& c) {
  c.field("mass", &Rigidbody::m_mass, &Rigidbody::settingsRead)
      .field("drag", &Rigidbody::drag)
      .field("angularDrag", &Rigidbody::angularDrag)
      .field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
      .field("useGravity", &Rigidbody::useGravity)
      .field("isKinematic", &Rigidbody::m_isKinematic, &Rigidbody::settingsRead)
      .field("interpolate", &Rigidbody::interpolate);
}

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
  describeCommon(c);
  // The size goes into the shape, so a change must be signalled for the shape to be rebuilt.
  c.field("size", &BoxCollider::m_size, &BoxCollider::settingsChanged);
}

void SphereCollider::describe(ClassBuilder<SphereCollider>& c) {
  describeCommon(c);
  c.field("radius", &SphereCollider::m_radius, &SphereCollider::settingsChanged);
}

void CapsuleCollider::describe(ClassBuilder<CapsuleCollider>& c) {
  describeCommon(c);
  c.field("radius", &CapsuleCollider::m_radius, &CapsuleCollider::settingsChanged)
      .field("height", &CapsuleCollider::m_height, &CapsuleCollider::settingsChanged)
      .field("direction", &CapsuleCollider::m_direction, &CapsuleCollider::settingsChanged);
}

// Meshes and height fields come from code (or a MeshFilter), not from scene-file settings.
void MeshCollider::describe(ClassBuilder<MeshCollider>& c) { describeCommon(c); }

// Only the trigger flag and centre are exposed.
void TerrainCollider::describe(ClassBuilder<TerrainCollider>& c) { describeCommon(c); }

void HingeJoint::describe(ClassBuilder<HingeJoint>& c) {
  jointFields(c);
  // The limits are in degrees, and `makeConstraint` reads them only if `useLimits` is set.
  c.field("useLimits", &HingeJoint::useLimits)
      .field("minLimit", &HingeJoint::minLimit)
      .field("maxLimit", &HingeJoint::maxLimit);
}

void ConeTwistJoint::describe(ClassBuilder<ConeTwistJoint>& c) {
  jointFields(c);
  // Degrees as well, each counted to both sides of the rest pose.
  c.field("swing1Limit", &ConeTwistJoint::swing1Limit)
      .field("swing2Limit", &ConeTwistJoint::swing2Limit)
      .field("twistLimit", &ConeTwistJoint::twistLimit);
}

void FixedJoint::describe(ClassBuilder<FixedJoint>& c) { jointFields(c); }

void SpringJoint::describe(ClassBuilder<SpringJoint>& c) {
  jointFields(c);
  // Stiffness and damping, applied equally to the three linear axes.
  c.field("spring", &SpringJoint::spring).field("damper", &SpringJoint::damper);
}

void CharacterController::describe(ClassBuilder<CharacterController>& c) {
  describeCommon(c);
  // Radius and height carry the change hook; step offset and slope limit do not, so writing those
  // two signals nothing to the collider.
  c.field("radius", &CharacterController::m_radius, &CharacterController::settingsChanged)
      .field("height", &CharacterController::m_height, &CharacterController::settingsChanged)
      .field("stepOffset", &CharacterController::stepOffset)
      .field("slopeLimit", &CharacterController::slopeLimit);
}

void registerPhysicsClasses(BehaviourRegistry& registry) {
  registry.addEach<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider, HingeJoint,
                   ConeTwistJoint, FixedJoint, SpringJoint, CharacterController>();
}

}  // namespace engine

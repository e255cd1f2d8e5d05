#pragma once
// Bullet-side state of the physics behaviours. Included only by this folder's sources.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ObjectWatcher.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactDelivery.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class PhysicsWorld;
class Scene;

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBt(const glm::vec3& p, const glm::quat& q) { return btTransform(toBt(q), toBt(p)); }

/// What a Bullet collision object's user index says its user pointer is.
enum class ObjectKind : int { NoOwner = 0, Collider = 1, Body = 2 };
inline ObjectKind kindOf(const btCollisionObject& o) { return static_cast<ObjectKind>(o.getUserIndex()); }
inline void setKind(btCollisionObject& o, ObjectKind kind) { o.setUserIndex(static_cast<int>(kind)); }

/// A pose in world space as last pushed to or read from Bullet.
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  friend bool operator==(const Pose&, const Pose&) = default;
};

/// Kinematic bodies hand Bullet their target through this; Bullet derives their velocity from it.
class KinematicTarget : public btMotionState {
public:
  void getWorldTransform(btTransform& out) const override { out = target; }
  void setWorldTransform(const btTransform&) override {}
  btTransform target = btTransform::getIdentity();
};

inline constexpr float kSleepLinearSpeed = 0.1f;   // m/s below which a body may fall asleep
inline constexpr float kSleepAngularSpeed = 0.1f;  // rad/s

/// Watches the body's object: a Transform written by code or a new layer queues the body for the
/// next sync.
struct BodyState final : ObjectWatcher {
  void objectChanged(ObjectChange change) override;
  PhysicsWorld* world = nullptr;
  Rigidbody* self = nullptr;
  std::unique_ptr<btRigidBody> body;
  KinematicTarget kinematic;
  btEmptyShape emptyShape;
  std::shared_ptr<btCollisionShape> shape;                     // direct child shape or compound
  std::vector<std::shared_ptr<btCollisionShape>> childShapes;  // kept alive for the compound
  std::vector<Collider*> colliders;                            // solid colliders attached
  std::vector<Collider*> parts;                                // those in the shape, in child order
  btVector3 unitInertia{0.1f, 0.1f, 0.1f};                     // inertia for a mass of 1 kg
  btTransform centerOfMass = btTransform::getIdentity();       // in the object's unscaled frame
  bool shapeDirty = true;
  // Settings as last applied.
  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic = false;
  int layer = 0;
  std::size_t index = 0;  // in WorldState::bodies
  Pose pushed;    // the object's pose as last written to or taken from its Transform
  std::uint32_t seenChanges = 0;  // the Transform's changeCount when `pushed` was last compared
  Pose previous;  // the pose one step earlier (interpolation)
  bool hasMoveTarget = false;
  Pose moveTarget;
  // Continuous forces of this step, world axes.
  glm::vec3 force{0.0f}, acceleration{0.0f}, torque{0.0f}, angularAcceleration{0.0f};
  glm::vec3 stepVelocity{0.0f};  // linear velocity going into the last Bullet step
  bool stepping = false;         // in WorldState::stepping
  bool queued = false;           // in WorldState::bodiesToSync
};

/// What a collider's shape was built from, compared before each step.
struct ShapeKey {
  std::uint32_t settings = 0;  // the collider's settings revision
  glm::vec3 scale{1.0f};
  glm::vec3 center{0.0f};
  Pose inBody;  // pose relative to the body's object (for parts of a body)
  friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

/// Watches the collider's object: a Transform written, a new layer or a new parent queues the
/// collider for the next sync (and a new parent for its attachment to be worked out again).
struct ColliderState final : ObjectWatcher {
  void objectChanged(ObjectChange change) override;
  PhysicsWorld* world = nullptr;
  Collider* self = nullptr;
  Rigidbody* body = nullptr;   // attached body, if any
  bool inBody = false;         // part of the body's shape; otherwise a stand-alone object
  bool trigger = false;        // as last applied
  int layer = 0;               // as last applied
  bool moving = false;         // a stand-alone object that moves: trigger of a body, controller
  bool isController = false;
  bool resolved = false;       // attachment worked out since it joined the world
  bool queued = false;         // in WorldState::changedColliders
  bool attachQueued = false;   // in WorldState::unattached
  glm::vec3 velocity{0.0f};    // of a controller's last move (m/s)
  std::size_t index = 0;       // in WorldState::colliders
  std::unique_ptr<btCollisionObject> object;  // stand-alone object (static, trigger, controller)
  std::shared_ptr<btCollisionShape> shape;
  ShapeKey key;
  Pose pushed;
  // The settings revision and the Transform's changeCount as last looked at: a queued collider
  // whose both stand is passed by.
  std::uint32_t seenRevision = 0;
  std::uint32_t seenChanges = 0;
  bool valid = false;  // the settings made a shape
  int pairs = 0;       // touching pairs it takes part in (ContactDelivery)
  // The hooks of the behaviours that hear its contacts, as of the scene structure version.
  std::uint16_t hearing = 0;
  std::uint64_t hearingVersion = ~std::uint64_t(0);
};

struct JointState {
  PhysicsWorld* world = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  btRigidBody* bodyA = nullptr;
  btRigidBody* bodyB = nullptr;
  bool broken = false;
};

/// Decides which pairs of objects the broadphase passes on: layers, bodies, triggers.
/// Pairs of colliders told to pass through each other (ignoreCollision).
using IgnoredPairs = std::vector<std::pair<const Collider*, const Collider*>>;

class PairFilter : public btOverlapFilterCallback {
public:
  PairFilter(const std::array<std::uint32_t, 32>& masks, const IgnoredPairs& ignored) : m_masks(masks), m_ignored(ignored) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
  const std::array<std::uint32_t, 32>& m_masks;
  const IgnoredPairs& m_ignored;
};

/// Bullet's dynamics world, except that the passes of a step that act on each moving body alone
/// go over the bodies the step moves (`stepping`) instead of every object in the world: a
/// sleeping body is not predicted (it has no velocity, so it would be predicted where it stands),
/// and still scenery is not looked at for a kinematic state to save. Gravity, forces and motion
/// states are not Bullet's here (the world integrates its bodies itself, and no motion state is
/// written to), so those passes are left out.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  const std::vector<Rigidbody*>* stepping = nullptr;
  void synchronizeMotionStates() override {}
  void applyGravity() override {}
  void clearForces() override {}

  /// Calls `f` with every dynamic body Bullet has awake.
  template <class F>
  void forEachAwakeBody(F&& f) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
      if (btRigidBody& b = *m_nonStaticRigidBodies[i]; !b.isStaticOrKinematicObject() && b.isActive()) f(b);
  }

protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
  void saveKinematicState(btScalar timeStep) override;
};

/// The pools Bullet keeps its contact manifolds and pair algorithms in. Its defaults of 4096 each
/// are megabytes, zeroed as a world is made: a location's start paid for them in page faults.
/// Past a pool's end Bullet takes memory from the heap instead, which changes no result.
btDefaultCollisionConstructionInfo collisionPools();

struct WorldState {
  WorldState();
  btDefaultCollisionConfiguration configuration{collisionPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::array<std::uint32_t, 32> layerMasks;
  IgnoredPairs ignoredPairs;
  PairFilter filter{layerMasks, ignoredPairs};
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};

  std::vector<Rigidbody*> bodies;
  // The bodies a step integrates and writes back, in the order of `bodies`: kinematic and awake
  // ones, and for one more step those that just fell asleep. A body asleep for longer costs
  // nothing there.
  std::vector<Rigidbody*> stepping;
  std::vector<Collider*> colliders;
  std::vector<Joint*> joints;
  // What the next sync and structure flush look at, instead of everything: the bodies the last
  // step moved and those written to since; colliders whose settings, Transform or layer changed;
  // colliders whose body is to be worked out again (new, let go by their body, under a new
  // parent, made or unmade a trigger). A sleeping body and still scenery are in none of them.
  // An entry whose owner left the world is nulled, so that a pass over a list may go on while
  // callbacks take colliders out.
  std::vector<Rigidbody*> bodiesToSync;
  std::vector<Collider*> changedColliders;
  std::vector<Collider*> unattached;
  bool shapesDirty = false;  // some queued body's shapeDirty is set
  bool jointsDirty = false;
  double lastStepTime = 0.0;
  float lastStepLength = 0.02f;
  std::uint64_t stepCount = 0;
  ContactDelivery contacts;
};

/// The library's way into the private state and hooks of its behaviours.
struct PhysicsAccess {
  static BodyState* state(const Rigidbody& r) { return r.m_state.get(); }
  static std::unique_ptr<BodyState>& slot(Rigidbody& r) { return r.m_state; }
  static ColliderState* state(const Collider& c) { return c.m_state.get(); }
  static std::unique_ptr<ColliderState>& slot(Collider& c) { return c.m_state; }
  static JointState* state(const Joint& j) { return j.m_state.get(); }
  static std::unique_ptr<JointState>& slot(Joint& j) { return j.m_state; }
  static std::shared_ptr<btCollisionShape> makeShape(const Collider& c, const glm::vec3& scale) {
    return c.makeShape(scale);
  }
  static float volume(const Collider& c, const glm::vec3& scale) { return c.volume(scale); }
  static bool canJoinBody(const Collider& c) { return c.canJoinBody(); }
  static std::unique_ptr<btTypedConstraint> makeConstraint(const Joint& j, btRigidBody& a, btRigidBody& b,
                                                           const btTransform& frameA, const btTransform& frameB) {
    return j.makeConstraint(a, b, frameA, frameB);
  }
};

// Queues (WorldSync.cpp): each entry once, however often it is queued before the next look.
/// The body is looked at by the next sync: written to by code, or woken.
void queueSync(BodyState& state);
/// The collider is looked at by the next sync: its settings changed.
void queueChanged(ColliderState& state);
/// The collider's attachment to a body is worked out again by the next structure flush.
void queueAttach(ColliderState& state);

// Registration (WorldSync.cpp): called from the behaviours' onEnable/onDisable.
void addBody(PhysicsWorld& world, Rigidbody& body);
void removeBody(PhysicsWorld& world, Rigidbody& body);
void addCollider(PhysicsWorld& world, Collider& collider);
void removeCollider(PhysicsWorld& world, Collider& collider);
/// Attachments of colliders to bodies, then rebuilt body shapes, then missing joints.
void flushStructure(PhysicsWorld& world);
/// Settings and moved Transforms of everything, before a step.
void syncBeforeStep(PhysicsWorld& world);
/// Poses of moved bodies to their Transforms, after a step.
void writeBack(PhysicsWorld& world);

// Bodies (BodyShape.cpp).
/// What `collider`'s shape is made from now; `body` is the body it is part of, if any.
ShapeKey shapeKeyOf(const Collider& collider, const Rigidbody* body);
/// Makes the body's shape, mass distribution and inertia from its solid colliders.
void rebuildBodyShape(PhysicsWorld& world, Rigidbody& body);
/// Applies mass, kinematic flag and gravity flags to the Bullet body (re-adding it to the world).
void applyBodySettings(PhysicsWorld& world, Rigidbody& body);
/// The object's pose that the Bullet body's transform stands for.
Pose objectPoseOf(const BodyState& state);

// Joints (Joint.cpp).
void buildJoints(PhysicsWorld& world);
void releaseJointsOf(PhysicsWorld& world, const btRigidBody* body);
void collectBrokenJoints(PhysicsWorld& world);

/// Whether a collider's Bullet object is at rest: part of a sleeping body, or still scenery.
bool atRest(const Collider& collider);

/// The collider a Bullet hit names: `object` with the compound child or part `childIndex`.
Collider* colliderOf(const btCollisionObject* object, int childIndex);
/// The Rigidbody a Bullet object belongs to, or nullptr.
Rigidbody* bodyOf(const btCollisionObject* object);

}  // namespace engine

#pragma once

#include <limits>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace engine {

template <class T>
class ClassBuilder;
class PhysicsWorld;
struct BodyState;
struct Pose;

/// How addForce and its relatives apply their vector: Force (newtons, over this step),
/// Impulse (newton-seconds, at once), Acceleration (m/s², over this step, mass ignored),
/// VelocityChange (m/s, at once, mass ignored). Torques read the same with rotational units.
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

/// A simulated rigid body on its object. Its shape is made from the enabled solid colliders on
/// its object and on children that have no Rigidbody of their own; mass is spread over them by
/// volume, so the centre of mass and inertia follow the colliders. Mass and the kinematic flag
/// are set through setters (scene files and scenarios too), which apply at once; drag, gravity
/// and the spin cap are fields read by every step that moves the body (a sleeping body has
/// nothing to read them for until it wakes). Per step, after the forces:
/// v ← v·max(0, 1 − drag·Δt), and the same for the angular velocity with angularDrag, which is
/// then capped at maxAngularVelocity. Continuous forces are cleared after each step.
/// A dynamic body writes its pose to its Transform after every step; a Transform moved by code is
/// picked up before the next step (a teleport). Only bodies that move or were written to cost
/// anything per step: one asleep and left alone is passed by.
class Rigidbody : public Behaviour {
public:
  float drag = 0.0f;           ///< linear drag per second (see the class comment)
  float angularDrag = 0.05f;   ///< angular drag per second
  /// Spin cap in rad/s, applied after each step's torques and drag; unlimited unless set. A
  /// light body given a large torque would otherwise spin at hundreds of turns per second.
  float maxAngularVelocity = std::numeric_limits<float>::infinity();
  bool useGravity = true;      ///< the world's gravity acts on this body
  bool interpolate = false;    ///< renderPosition/renderRotation blend the last two steps

  Rigidbody();
  Rigidbody(const Rigidbody& other);  ///< copies the settings; the copy gets its own body
  ~Rigidbody() override;
  static void describe(ClassBuilder<Rigidbody>& c);

  /// Kilograms, > 0.
  float mass() const { return m_mass; }
  void setMass(float kilograms);
  /// Moved only by code (movePosition/moveRotation), pushes others.
  bool isKinematic() const { return m_isKinematic; }
  void setKinematic(bool on);

  /// Linear velocity in m/s, world axes.
  glm::vec3 velocity() const;
  void setVelocity(glm::vec3 metresPerSecond);
  /// Angular velocity in rad/s about the world axes.
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(glm::vec3 radiansPerSecond);

  /// Force through the centre of mass, world axes.
  void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  /// Force through the centre of mass, in the body's own axes.
  void addRelativeForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  /// Torque about the world axes (N·m, or the mode's rotational unit).
  void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  /// Torque about the body's own axes.
  void addRelativeTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  /// World-axes force applied at a world point: also turns the body about its centre of mass.
  void addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode = ForceMode::Force);

  /// Puts the body to sleep (velocities zeroed) until something wakes it: a force, a set
  /// velocity, wakeUp, a teleport or a touch by an awake body.
  void sleep();
  void wakeUp();
  bool isSleeping() const;

  /// Pose of the body's object in world space as of the last physics step (metres).
  glm::vec3 position() const;
  glm::quat rotation() const;
  /// Kinematic bodies move there during the next step (touching bodies are pushed); a dynamic
  /// body is teleported at once.
  void movePosition(glm::vec3 worldPosition);
  void moveRotation(glm::quat worldRotation);
  /// Centre of mass in world space (metres).
  glm::vec3 worldCenterOfMass() const;
  /// Velocity (m/s) of the body's material at a world point, rotation included.
  glm::vec3 pointVelocity(glm::vec3 worldPoint) const;

  /// Pose for drawing this frame: with interpolate, blended between the last two physics steps
  /// by how far game time has run into the next step; otherwise the last step's pose.
  glm::vec3 renderPosition() const;
  glm::quat renderRotation() const;

protected:
  void onEnable() override;
  void onDisable() override;

private:
  friend struct PhysicsAccess;
  Pose nextPose() const;
  // After a scene file or scenario wrote mass or isKinematic.
  void settingsRead();
  // The next sync looks at the body: it was written to or woken.
  void queueSync();
  float m_mass = 1.0f;
  bool m_isKinematic = false;
  std::unique_ptr<BodyState> m_state;  // Bullet body while enabled in a live scene
};

/// Local-to-world matrix of `object` for drawing: moved with the render pose of the nearest
/// interpolating Rigidbody at or above it, otherwise its Transform's matrix.
glm::mat4 renderMatrix(const GameObject& object);

}  // namespace engine

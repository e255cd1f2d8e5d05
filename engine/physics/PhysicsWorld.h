#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/SceneSystem.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;
class Scene;
struct WorldState;

/// The physics of one scene: a Bullet world stepped once per fixed physics step (after the
/// behaviours' onPhysicsStep), then the contact events of that step. Made on first use and owned
/// by the scene. Each step runs: settings and moved Transforms pushed to Bullet, drag, the Bullet
/// step, poses written back to Transforms, continuous forces cleared, contact events delivered.
class PhysicsWorld : public SceneSystem {
public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The world of `scene`, made and hooked into its steps on first use.
  static PhysicsWorld& of(Scene& scene);
  Scene& scene() const { return *m_scene; }

  /// Gravity in m/s² (default (0, −9.81, 0)).
  glm::vec3 gravity() const;
  void setGravity(glm::vec3 metresPerSecondSquared);

  /// The 32×32 layer collision matrix (symmetric; every pair collides by default). Layers that
  /// do not collide neither push each other nor report contacts or triggers.
  void setLayersCollide(int layerA, int layerB, bool collide);
  bool layersCollide(int layerA, int layerB) const;

  /// Lets two colliders pass through each other: neither pushes nor reports the other. A collider
  /// that is part of a body stands for the whole body here. The rule lasts until either collider
  /// is disabled or destroyed.
  void ignoreCollision(const Collider& a, const Collider& b);
  /// Drops the rules naming `collider` (its removal from the world calls this).
  void forgetIgnoredPairsOf(const Collider& collider);

  /// One Bullet step of `seconds`, its write-back and its events; Scene::step calls this through
  /// physicsStep at the fixed step.
  void step(float seconds);
  SystemOrder order() const override { return SystemOrder::Physics; }
  void physicsStep() override;

  /// Pushes pending registrations and shape changes into Bullet (queries call this first).
  void flushChanges();
  /// Number of bodies and colliders in the world (for tests and statistics).
  std::size_t bodyCount() const;
  std::size_t colliderCount() const;
  /// The Bullet world, for the library's own queries, joints and controllers.
  btDiscreteDynamicsWorld& bulletWorld();
  WorldState& state() { return *m_state; }

private:
  Scene* m_scene = nullptr;
  std::unique_ptr<WorldState> m_state;
};

}  // namespace engine

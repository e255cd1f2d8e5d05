#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class ClassBuilder;
struct ControllerState;

/// A walking character's capsule moved by code, not by forces: move() slides it along what it
/// hits, climbs steps up to stepOffset and slopes up to slopeLimit. It is a collider of its own
/// (queries hit it; it touches triggers) and needs no Rigidbody. Its Transform is moved at once.
class CharacterController : public Collider {
public:
  float stepOffset = 0.3f;  ///< metres
  float slopeLimit = 45.0f; ///< degrees from the horizontal

  /// Metres.
  float radius() const { return m_radius; }
  void setRadius(float radius) { change(m_radius, radius); }
  /// Metres, caps included.
  float height() const { return m_height; }
  void setHeight(float height) { change(m_height, height); }

  CharacterController();
  CharacterController(const CharacterController& other);
  ~CharacterController() override;
  static void describe(ClassBuilder<CharacterController>& c);

  /// Moves by `displacement` (metres, world axes) with collisions; no gravity.
  void move(glm::vec3 displacement);
  /// Moves with a horizontal velocity (m/s; y ignored) over one step of the clock's delta time,
  /// falling under the world's gravity while not grounded.
  void simpleMove(glm::vec3 horizontalVelocity);
  /// Standing on ground after the last move (a walkable surface just below the capsule).
  bool isGrounded() const;
  /// Velocity of the last move (m/s).
  glm::vec3 velocity() const;

protected:
  std::shared_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  float volume(const glm::vec3& scale) const override;
  bool canJoinBody() const override { return false; }

private:
  float m_radius = 0.5f;
  float m_height = 2.0f;
  std::unique_ptr<ControllerState> m_controller;
};

}  // namespace engine

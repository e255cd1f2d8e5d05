#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along one local axis: height is the whole length, caps included (metres before
/// scaling); the radius scales with the larger of the two other axes.
class CapsuleCollider : public Collider {
public:
  float radius() const { return m_radius; }
  void setRadius(float radius) { change(m_radius, radius); }
  float height() const { return m_height; }
  void setHeight(float height) { change(m_height, height); }
  /// 0 X, 1 Y, 2 Z.
  int direction() const { return m_direction; }
  void setDirection(int direction) { change(m_direction, direction); }

  static void describe(ClassBuilder<CapsuleCollider>& c);

protected:
  std::shared_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  float volume(const glm::vec3& scale) const override;

private:
  float m_radius = 0.5f;
  float m_height = 2.0f;
  int m_direction = 1;
};

}  // namespace engine

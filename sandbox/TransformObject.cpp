/*
 * Reads a gesture from the number of touching fingers and how they moved, then changes the model
 * or the camera. One finger gives two turns; two fingers give a pan or, when they don't move the
 * same way, a zoom. Other counts change nothing.
 */
#include "sandbox/TransformObject.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace sandbox {
namespace {

void turn(engine::Transform& model, const glm::vec3& worldAxis, float degrees) {
  // Multiplying on the left turns about a world axis, whatever way the model faces.
  model.setRotation(glm::angleAxis(glm::radians(degrees), worldAxis) * model.rotation());
}

}  // namespace

void TransformObject::update(const std::vector<engine::Touch>& touches, engine::Transform& camera,
                             float frameSeconds) {
  engine::GameObject* object = model.get();
  if (!object || !moving) return;
  engine::Transform& m = object->transform();
  std::vector<const engine::Touch*> fingers;
  for (const engine::Touch& t : touches)
    if (engine::isTouching(t.phase)) fingers.push_back(&t);

  if (fingers.size() == 1) {
    const glm::vec2 d = fingers[0]->deltaPosition;
    turn(m, camera.right(), d.y * RotationSpeed * frameSeconds);
    // This axis is read after the first turn, so it follows the model's new tilt.
    turn(m, m.transformDirection({0.0f, -1.0f, 0.0f}), d.x * RotationSpeed * frameSeconds);
    return;
  }
  if (fingers.size() != 2) return;
  const engine::Touch& a = *fingers[0];
  const engine::Touch& b = *fingers[1];
  // A dot product of zero, as when one finger rests, goes on to the zoom.
  if (glm::dot(a.deltaPosition, b.deltaPosition) > 0.0f) {
    const glm::vec2 pan = -(a.deltaPosition + b.deltaPosition) * 0.5f * MoveSpeed * frameSeconds;
    camera.translate({pan.x, pan.y, 0.0f}, engine::Space::Self);
    return;
  }
  const float now = glm::distance(a.position, b.position);
  // Taking off the deltas restores the finger distance before this movement.
  const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  if (std::abs(now - before) <= 1.0f) return;
  const glm::vec3 toCamera = camera.position() - m.position();
  const float distance = glm::length(toCamera);
  // With camera and model at one point there is no direction to divide out.
  if (distance <= 0.0f) return;
  // Fingers 400 pixels apart in a 0.02 s frame give 0.072 m at the default ZoomSpeed.
  const glm::vec3 step = (toCamera / distance) * (ZoomSpeed * frameSeconds * now);
  if (now > before && distance > MinDist) m.setPosition(m.position() + step);
  else if (now < before && distance < MaxDist) m.setPosition(m.position() - step);
}

}  // namespace sandbox

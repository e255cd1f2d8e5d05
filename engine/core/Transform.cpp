#include "engine/core/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

glm::vec3 safeDivide(const glm::vec3& v, const glm::vec3& s) {
  // A scale of about 0 has no inverse; the result is 0 there, so (4, 6, 5) divided by (2, 3, 0) is
  // (2, 2, 0).
  auto div = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0.0f; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

const Transform* Transform::parent() const {
  const GameObject* p = m_owner.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::invalidate() {
  ++m_changes;
  if (m_watchers) [[unlikely]] tellWatchers(ObjectChange::Pose);
  if (!m_worldValid) return;
  m_worldValid = false;
  for (GameObject* child : m_owner.children()) child->transform().invalidate();
}

void Transform::updateWorld() const {
  if (m_worldValid) return;
  if (const Transform* p = parent()) {
    p->updateWorld();
    // Scale, then rotation, then offset: a parent at (10, 0, 0) with scale 2 and no rotation puts
    // local (1, 0, 0) at (12, 0, 0).
    m_worldPosition = p->m_worldPosition + p->m_worldRotation * (p->m_worldScale * m_localPosition);
    m_worldRotation = p->m_worldRotation * m_localRotation;
    m_worldScale = p->m_worldScale * m_localScale;
  } else {
    m_worldPosition = m_localPosition;
    m_worldRotation = m_localRotation;
    m_worldScale = m_localScale;
  }
  m_worldValid = true;
}

void Transform::setLocalRotation(const glm::quat& q) {
  m_localRotation = glm::normalize(q);
  invalidate();
}

glm::vec3 Transform::localEulerAngles() const { return quatToEuler(m_localRotation); }

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
  m_localRotation = eulerToQuat(degrees);
  invalidate();
}

glm::vec3 Transform::position() const {
  updateWorld();
  return m_worldPosition;
}

void Transform::setPosition(const glm::vec3& world) {
  const Transform* p = parent();
  m_localPosition = p ? p->inverseTransformPoint(world) : world;
  invalidate();
}

glm::quat Transform::rotation() const {
  updateWorld();
  return m_worldRotation;
}

void Transform::setRotation(const glm::quat& world) {
  const Transform* p = parent();
  // World rotation is parent times local, so the parent's inverse on the left gives the local one;
  // normalizing stops rounding errors from building up.
  m_localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
  invalidate();
}

glm::vec3 Transform::eulerAngles() const { return quatToEuler(rotation()); }

void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(eulerToQuat(degrees)); }

glm::vec3 Transform::lossyScale() const {
  updateWorld();
  return m_worldScale;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
  return position() + rotation() * (lossyScale() * local);
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  return safeDivide(glm::inverse(rotation()) * (world - position()), lossyScale());
}

void Transform::translate(const glm::vec3& offset, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::rotate(const glm::vec3& degrees, Space space) {
  const glm::quat turn = eulerToQuat(degrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world axes.
  if (space == Space::Self)
    setLocalRotation(m_localRotation * turn);
  else
    setRotation(turn * rotation());
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  const glm::vec3 f = glm::normalize(dir);
  // Right is up cross forward: (0, 1, 0) and (0, 0, 1) give (1, 0, 0).
  glm::vec3 r = glm::cross(worldUp, f);
  // Looking along worldUp: keep the current right axis (made square to f) so the heading holds.
  if (glm::dot(r, r) < 1e-12f) r = right() - f * glm::dot(right(), f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  // Columns are the world images of local right, up and forward.
  setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position()) * glm::mat4_cast(rotation());
  return glm::scale(m, lossyScale());
}

}  // namespace engine

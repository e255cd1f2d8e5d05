#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/EnumCodecs.h"
#include "engine/render/PointerPress.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

namespace {

// Half the picture's height at distance 1: for 60 degrees, tan(30°) is about 0.577. The clamp
// keeps the angle away from 180 degrees, where the tangent has no limit.
float tanHalfFov(float degrees) { return std::tan(glm::radians(std::clamp(degrees, 1.0f, 179.0f)) * 0.5f); }

// The viewport's top-left corner and size in screen pixels (top-left origin).
std::pair<glm::vec2, glm::vec2> viewportPixels(const glm::vec4& rect, glm::vec2 screenSize) {
  // The rectangle counts y from the bottom, so its top edge is 1 - y - height. For (0.5, 0, 0.5,
  // 0.5) on 800 × 600 the corner is (400, 300) and the size (400, 300), the bottom-right quarter.
  return {{rect.x * screenSize.x, (1.0f - rect.y - rect.w) * screenSize.y}, {rect.z * screenSize.x, rect.w * screenSize.y}};
}

}  // namespace

void Camera::describe(ClassBuilder<Camera>& b) {
  b.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("clearFlags", &Camera::clearFlags)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("depth", &Camera::depth)
      .field("targetTexture", &Camera::targetTexture)
      .field("targetSize", &Camera::targetSize)
      .field("viewportRect", &Camera::viewportRect);
}

void Camera::onAwake() {
  renderWorld(scene()).cameras.join(*this);
  deliverPointerPresses(scene());
}
void Camera::onDestroy() { renderWorld(scene()).cameras.leave(*this); }

Camera* Camera::main(Scene& scene) {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  // Compares serials instead of relying on the list's order; the lowest serial is the camera made
  // first.
  for (Camera* c : renderWorld(scene).cameras) {
    if (!c->isActiveAndEnabled()) continue;
    if (!first || c->serial() < first->serial()) first = c;
    if (c->gameObject().tag() == "MainCamera" && (!tagged || c->serial() < tagged->serial())) tagged = c;
  }
  return tagged ? tagged : first;
}

std::vector<Camera*> Camera::allEnabled(Scene& scene) {
  std::vector<Camera*> out;
  for (Camera* c : renderWorld(scene).cameras)
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    const bool aTexture = !a->targetTexture.empty(), bTexture = !b->targetTexture.empty();
    // Textures come first so that their pictures are ready when screen cameras show them. The
    // serial breaks ties, since std::sort does not keep equal elements in order.
    if (aTexture != bTexture) return aTexture;
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->serial() < b->serial();
  });
  return out;
}

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  const glm::mat4 inverseRotation = glm::mat4_cast(glm::inverse(t.rotation()));
  const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
  // Read from right to left: move the camera to the origin, undo its rotation, flip Z. A point 5
  // metres ahead ends at z = -5.
  return flipZ * inverseRotation * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::projectionMatrix(float aspect, float farScale) const {
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  // Keeps the planes apart so the projection never divides by zero: near 0.3 with far 0 gives a
  // far plane of 0.6.
  const float farPlane = std::max(farClipPlane * farScale, nearPlane * 2.0f);
  return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), std::max(aspect, 1e-4f), nearPlane,
                          farPlane);
}

float Camera::aspect(glm::vec2 screenSize) const {
  const glm::vec2 size = targetTexture.empty() ? screenSize * glm::vec2(viewportRect.z, viewportRect.w) : targetSize;
  // Half the width of an 800 × 600 screen gives 400 / 600, about 0.67. A height of zero yields 1
  // instead of a division by zero.
  return size.y > 0.0f ? size.x / size.y : 1.0f;
}

ViewRay Camera::screenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const {
  // Screen pixels (top-left origin) to the camera's viewport in normalised device coordinates.
  const auto [origin, extent] = viewportPixels(viewportRect, screenSize);
  // Runs from -1 to 1 across the viewport, with y turned upwards: on a full 800 × 600 viewport
  // pixel (0, 0) gives (-1, 1) and (400, 300) gives (0, 0).
  const glm::vec2 ndc((pixel.x - origin.x) / std::max(extent.x, 1.0f) * 2.0f - 1.0f,
                      1.0f - (pixel.y - origin.y) / std::max(extent.y, 1.0f) * 2.0f);
  const float t = tanHalfFov(fieldOfView);
  const glm::vec3 local(ndc.x * t * aspect(screenSize), ndc.y * t, 1.0f);
  const Transform& tr = transform();
  ViewRay ray;
  ray.direction = glm::normalize(tr.rotation() * local);
  // local has z = 1 before normalising, so scaling it by the near distance puts the origin on the
  // near plane.
  ray.origin = tr.position() + tr.rotation() * (local * std::max(nearClipPlane, 0.0f));
  return ray;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
  const Transform& tr = transform();
  const glm::vec3 local = glm::inverse(tr.rotation()) * (world - tr.position());
  const float t = tanHalfFov(fieldOfView);
  // Avoids dividing by zero for points level with the camera. Behind the camera z stays negative
  // and x and y come out mirrored, so check the returned z before using them.
  const float z = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
  const glm::vec2 ndc(local.x / (z * t * aspect(screenSize)), local.y / (z * t));
  const auto [origin, extent] = viewportPixels(viewportRect, screenSize);
  return {origin.x + (ndc.x + 1.0f) * 0.5f * extent.x, origin.y + (1.0f - ndc.y) * 0.5f * extent.y, local.z};
}

}  // namespace engine

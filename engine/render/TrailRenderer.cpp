#include "engine/render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void TrailRenderer::describe(ClassBuilder<TrailRenderer>& b) {
  b.field("time", &TrailRenderer::time)
      .field("width", &TrailRenderer::width)
      .field("color", &TrailRenderer::color)
      .field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::onAwake() { renderWorld(scene()).trails.join(*this); }
void TrailRenderer::onDestroy() { renderWorld(scene()).trails.leave(*this); }

void TrailRenderer::onFrame() {
  const double now = scene().clock().time();
  // A lifetime cut at run time (a slower drone) shortens the trail at once.
  while (!m_points.empty() && (time <= 0.0f || now - m_points.front().time > time)) m_points.pop_front();
  // Must follow the expiry above, or a trail switched off would keep its old points.
  if (!emitting || time <= 0.0f) return;
  const glm::vec3 position = transform().position();
  // Distance counts from the last recorded point, not the last frame, so slow movement adds up: at
  // 0.1, straight steps of 0.04 record a point on the third.
  if (m_points.empty() || glm::distance(m_points.back().position, position) >= minVertexDistance)
    m_points.push_back({position, now});
}

}  // namespace engine

#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Scene.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void MeshRenderer::describe(ClassBuilder<MeshRenderer>& b) {
  b.field("color", &MeshRenderer::color)
      .field("texture", &MeshRenderer::texture)
      .field("emission", &MeshRenderer::emission)
      .field("castShadows", &MeshRenderer::castShadows)
      .field("receiveShadows", &MeshRenderer::receiveShadows);
}

void MeshRenderer::onAwake() { renderWorld(scene()).meshRenderers.join(*this); }
void MeshRenderer::onDestroy() { renderWorld(scene()).meshRenderers.leave(*this); }

std::shared_ptr<const Mesh> MeshRenderer::mesh() const {
  const MeshFilter* filter = gameObject().getComponent<MeshFilter>();
  return filter ? filter->current() : nullptr;
}

void MeshRenderer::worldBounds(glm::vec3& min, glm::vec3& max) const {
  const std::shared_ptr<const Mesh> current = mesh();
  if (!current) {
    min = max = transform().position();
    return;
  }
  // Local bounds are measured again only when the filter holds a different mesh. The weak pointer
  // keeps the old mesh from living on, and a mesh edited in place is not noticed.
  if (m_boundsOf.lock() != current) {
    meshBounds(*current, m_localMin, m_localMax);
    m_boundsOf = current;
  }
  const glm::mat4 m = transform().localToWorldMatrix();
  // Starts inside out, so the first corner sets both ends.
  min = glm::vec3(std::numeric_limits<float>::max());
  max = glm::vec3(std::numeric_limits<float>::lowest());
  // The bits of corner pick the sides: 5 (binary 101) is max x, min y, max z. All eight are
  // needed, as a rotation can bring any of them to the outside.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 local((corner & 1) ? m_localMax.x : m_localMin.x, (corner & 2) ? m_localMax.y : m_localMin.y,
                          (corner & 4) ? m_localMax.z : m_localMin.z);
    const glm::vec3 world(m * glm::vec4(local, 1.0f));
    min = glm::min(min, world);
    max = glm::max(max, world);
  }
}

// Asked for rarely, so it is not worked out for every renderer every frame.
bool MeshRenderer::isVisible() const {
  if (!isActiveAndEnabled() || !mesh()) return false;
  glm::vec3 min, max;
  worldBounds(min, max);
  return renderWorld(scene()).inAnyView(scene(), min, max);
}

}  // namespace engine

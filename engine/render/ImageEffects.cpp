/*
 * Registers the settings of the three image effects by name and works out where the depth of field
 * focuses. The effects hold only settings here; no drawing is done.
 */
#include "engine/render/ImageEffects.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void DepthOfField::describe(ClassBuilder<DepthOfField>& b) {
  b.field("focalDistance", &DepthOfField::focalDistance)
      .field("focalTarget", &DepthOfField::focalTarget)
      .field("focalRange", &DepthOfField::focalRange)
      .field("maxBlur", &DepthOfField::maxBlur);
}

float DepthOfField::focusDistance() const {
  if (GameObject* target = focalTarget.get()) {
    // Distance along the view axis, which is what the depth buffer measures.
    const glm::vec3 offset = target->transform().position() - transform().position();
    return glm::dot(offset, transform().forward());
  }
  return focalDistance;
}

void Glow::describe(ClassBuilder<Glow>& b) {
  b.field("threshold", &Glow::threshold).field("intensity", &Glow::intensity).field("radius", &Glow::radius);
}

void VideoGlitch::describe(ClassBuilder<VideoGlitch>& b) {
  b.field("intensity", &VideoGlitch::intensity)
      .field("scanlineJitter", &VideoGlitch::scanlineJitter)
      .field("colorDrift", &VideoGlitch::colorDrift)
      .field("noise", &VideoGlitch::noise);
}

}  // namespace engine

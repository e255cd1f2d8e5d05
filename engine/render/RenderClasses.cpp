/*
 * Ties each rendering component class to a name in the behaviour registry, in a single call.
 */
#include "engine/render/RenderClasses.h"

#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void registerRenderClasses(BehaviourRegistry& registry) {
  registry.add<Camera>("Camera");
  registry.add<Light>("Light");
  // The registered name differs from the C++ class: "MeshFilter" stands for PrimitiveMeshFilter,
  // which can build its own mesh from settings. Scene files refer to these strings, so renaming
  // one breaks the files that use it.
  registry.add<PrimitiveMeshFilter>("MeshFilter");
  registry.add<MeshRenderer>("MeshRenderer");
  registry.add<ParticleSystem>("ParticleSystem");
  registry.add<TrailRenderer>("TrailRenderer");
  registry.add<ScreenOverlay>("ScreenOverlay");
  registry.add<RenderSettings>("RenderSettings");
  registry.add<DepthOfField>("DepthOfField");
  registry.add<Glow>("Glow");
  registry.add<VideoGlitch>("VideoGlitch");
}

}  // namespace engine

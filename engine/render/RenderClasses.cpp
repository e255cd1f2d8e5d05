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
  registry.addEach<Camera, Light, MeshRenderer, ParticleSystem, TrailRenderer, ScreenOverlay, RenderSettings,
                   DepthOfField, Glow, VideoGlitch>();
  registry.add<PrimitiveMeshFilter>("MeshFilter");  // scene files' MeshFilter builds primitive shapes
}

}  // namespace engine

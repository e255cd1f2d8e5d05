#pragma once

namespace engine {

class BehaviourRegistry;

/// Registers the render behaviours: "Camera", "Light", "MeshFilter", "MeshRenderer",
/// "ParticleSystem", "TrailRenderer", "ScreenOverlay", "RenderSettings", "DepthOfField", "Glow"
/// and "VideoGlitch".
void registerRenderClasses(BehaviourRegistry& registry);

}  // namespace engine

#pragma once

namespace engine {
class Scene;
}

namespace combat {

/// Adds the weapons' own synthesised clips to the scene's clip library once: "explosion" (a
/// deep noise burst), "gun_shot" (a short crack) and "rocket_launch" (a rising hiss). Their
/// samples are made when a device first plays them, so a run without sound never makes them.
void addCombatClips(engine::Scene& scene);

}  // namespace combat

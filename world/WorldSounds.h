#pragma once

namespace engine {
class Scene;
}

namespace world {

/// Adds the props' own synthesised clips to the scene's clip library, once per scene: "blast_1",
/// "blast_2" and "blast_3" (distant explosions of three sizes), "whoosh" (air torn past an
/// obstacle) and "piano_chord" (a chord struck on a piano). Their samples are made the first time a device that sounds plays them.
void addWorldClips(engine::Scene& scene);

}  // namespace world

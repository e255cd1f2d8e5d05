#pragma once

namespace engine {
class Scene;
}

namespace characters {

/// Adds the zombies' voices to the scene's clip library once, each synthesised the first time a
/// device that sounds plays it: "zombie_moan" (a low wavering groan, idling), "zombie_pain" (a
/// short yelp, hit), "zombie_growl" (a rising snarl, crouching), "zombie_attack" (a barking
/// roar, striking), "zombie_death" (a long falling groan) and "zombie_crushed" (a thump and a
/// choked cry, run over).
void addZombieVoices(engine::Scene& scene);

}  // namespace characters

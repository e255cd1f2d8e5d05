/*
 * Binds the animation behaviours to the names scene files use, so changing a string breaks files
 * that contain it.
 */
#include "engine/anim/AnimClasses.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipCycler.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void registerAnimClasses(BehaviourRegistry& registry) {
  registry.add<Animation>("Animation");
  registry.add<Animator>("Animator");
  registry.add<ClipCycler>("ClipCycler");
}

}  // namespace engine

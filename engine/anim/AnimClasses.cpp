#include "engine/anim/AnimClasses.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipCycler.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void registerAnimClasses(BehaviourRegistry& registry) {
  registry.addEach<Animation, Animator, ClipCycler>();
}

}  // namespace engine

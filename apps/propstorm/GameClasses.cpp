#include "apps/propstorm/GameClasses.h"

#include "characters/Classes.h"
#include "combat/Classes.h"
#include "drone/Classes.h"
#include "engine/anim/AnimClasses.h"
#include "engine/app/SceneLoader.h"
#include "engine/audio/AudioClasses.h"
#include "engine/input/InputClasses.h"
#include "engine/nav/NavClasses.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/RenderClasses.h"
#include "engine/ui/UiClasses.h"
#include "race/Classes.h"
#include "menu/Classes.h"
#include "sandbox/Classes.h"
#include "world/Classes.h"

namespace propstorm {

void registerGameClasses(engine::BehaviourRegistry& registry) {
  engine::registerAnimClasses(registry);
  engine::registerAppClasses(registry);
  engine::registerAudioClasses(registry);
  engine::registerInputClasses(registry);
  engine::registerNavClasses(registry);
  engine::registerPhysicsClasses(registry);
  engine::registerRenderClasses(registry);
  engine::registerUiClasses(registry);
  drone::registerClasses(registry);
  combat::registerClasses(registry);
  characters::registerClasses(registry);
  race::registerClasses(registry);
  menu::registerClasses(registry);
  sandbox::registerClasses(registry);
  world::registerClasses(registry);
}

const engine::BehaviourRegistry& gameClasses() {
  // The function-local static is built once, on the first call, and C++ makes concurrent first
  // calls wait for it. Later callers get a reference to that same object.
  static const engine::BehaviourRegistry registry = [] {
    engine::BehaviourRegistry made;
    registerGameClasses(made);
    return made;
  }();
  return registry;
}

}  // namespace propstorm

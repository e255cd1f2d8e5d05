#include "characters/Classes.h"

#include "characters/ZOMB_AI.h"

namespace characters {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.add<ZOMB_AI>("ZOMB_AI");
}

}  // namespace characters

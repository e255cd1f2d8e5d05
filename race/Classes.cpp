#include "race/Classes.h"

#include "race/fade_new.h"

namespace race {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.add<fade_new>("fade_new");
}

}  // namespace race

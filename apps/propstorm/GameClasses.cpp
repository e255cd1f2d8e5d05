#include "apps/propstorm/GameClasses.h"

#include "drone/Classes.h"

namespace propstorm {

void registerGameClasses(engine::BehaviourRegistry& registry) { drone::registerClasses(registry); }

}  // namespace propstorm

/*
 * Ties the name "Thumbstick" to its behaviour type in the given registry.
 */
#include "engine/input/InputClasses.h"

#include "engine/input/Thumbstick.h"

namespace engine {

void registerInputClasses(BehaviourRegistry& registry) { registry.add<Thumbstick>("Thumbstick"); }

}  // namespace engine

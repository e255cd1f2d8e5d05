#include "menu/Classes.h"

namespace menu {

void registerClasses(engine::BehaviourRegistry& /*registry*/) {}

}  // namespace menu

#include "drone/Classes.h"

#include "drone/Dont_Destroy.h"
#include "drone/look_at.h"

namespace drone {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.add<Dont_Destroy>("Dont_Destroy");
  registry.add<look_at>("look_at");
}

}  // namespace drone

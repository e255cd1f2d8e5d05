#include "world/Any_boxs_optimizier.h"

#include "engine/core/GameObject.h"
#include "foundation/SceneMessages.h"

namespace world {

using A = Any_boxs_optimizier;

void A::describe(engine::ClassBuilder<A>& c) {
  describeSlicing(c);
  c.field("ifSvetoforSend", &A::ifSvetoforSend).field("ifZMenSend", &A::ifZMenSend).field("pDeltaTime", &A::pDeltaTime);
}

void A::afterPause() {
  if (ifZMenSend) pMaxCount = static_cast<int>(gameObject().children().size());
}

void A::examine(engine::GameObject& child, bool near) {
  if (!near) {
    child.setActive(false);
    return;
  }
  const bool wasOff = !child.activeSelf();
  child.setActive(true);
  if (ifSvetoforSend && wasOff)
    foundation::send(child, "StartChangeAgain", {}, foundation::Scope::Broadcast, foundation::Receiver::Optional);
  if (ifZMenSend) foundation::send(child, "UpdateSphere", {}, foundation::Scope::Broadcast, foundation::Receiver::Required);
}

}  // namespace world

#include "world/Bonus_boxs_optimizier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace world {

using B = Bonus_boxs_optimizier;

void B::describe(engine::ClassBuilder<B>& c) {
  describeSlicing(c);
  c.field("currentBox", &B::currentBox).field("objInstCoin", &B::objInstCoin);
  c.op("hideBoxs", &B::hideBoxs).op("showBoxs", &B::showBoxs).op("SetCurrentBox", &B::SetCurrentBox);
}

void B::examine(engine::GameObject& child, bool near) {
  if (!near || currentBox == engine::ObjectHandle(&child)) {
    child.setActive(false);
    return;
  }
  child.setActive(true);
  if (const engine::GameObject* coin = objInstCoin.get())
    scene().instantiate(*coin, child.transform().position(), child.transform().rotation());
}

}  // namespace world

#include "characters/Zomby_Trigger_Teleport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace characters {

void Zomby_Trigger_Teleport::describe(engine::ClassBuilder<Zomby_Trigger_Teleport>& c) {
  c.field("InstantZombObj", &Zomby_Trigger_Teleport::InstantZombObj);
  c.field("PositionZombStartGen", &Zomby_Trigger_Teleport::PositionZombStartGen);
  c.op("TelepotrZomb", &Zomby_Trigger_Teleport::TelepotrZomb);
}

engine::Sequence Zomby_Trigger_Teleport::TelepotrZomb() {
  co_await engine::wait(5.0 + scene().random().range(0, 5));
  const engine::GameObject* zombie = InstantZombObj.get();
  const engine::GameObject* at = PositionZombStartGen.get();
  if (zombie && at)
    scene().instantiate(*zombie, at->transform().position(), at->transform().rotation()).setName("Zomby");
}

}  // namespace characters

#include "race/GameOverAfterLastMission.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/SceneMessages.h"
#include "race/Mission_02.h"

namespace race {

void GameOverAfterLastMission::describe(engine::ClassBuilder<GameOverAfterLastMission>& c) {
  c.op("EndMission", &GameOverAfterLastMission::EndMission);
}

engine::Sequence GameOverAfterLastMission::EndMission() {
  Mission_02* mission = gameObject().getComponent<Mission_02>();
  if (!mission || !mission->enabled()) co_return;
  const engine::GameObject* missions = mission->All_Check_Mishen_Obj.get();
  if (!missions || mission->missionNumb != int(missions->children().size())) co_return;
  while (mission->enabled()) co_await engine::next_frame();
  mission->setEnabled(true);
  foundation::send(gameObject(), "GameOver", {}, foundation::Scope::Object, foundation::Receiver::Required);
}

}  // namespace race

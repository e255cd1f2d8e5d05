/*
 * Shows or hides one track's gates according to the number of unlocked tracks in the store.
 * SetActiveLevel, run at start and again on message, picks between StandBy and Check_Hide.
 */
#include "race/Mishens_manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"

namespace race {

void Mishens_manager::describe(engine::ClassBuilder<Mishens_manager>& c) {
  c.field("pCurrentMission", &Mishens_manager::pCurrentMission);
  c.op("SetActiveLevel", &Mishens_manager::SetActiveLevel).op("StandBy", &Mishens_manager::StandBy);
  c.op("Check_Hide", &Mishens_manager::Check_Hide).op("ResetLap", &Mishens_manager::ResetLap);
}

void Mishens_manager::SetActiveLevel() {
  const engine::Store* store = scene().service<engine::Store>();
  const int enabledLevels = store ? store->getInt(foundation::kEnabledLevels) : 0;
  // With 3 levels enabled, tracks 0 to 2 stand by and 3 to 5 hide. Without a store the count is 0,
  // so even track 0 hides.
  if (pCurrentMission <= enabledLevels - 1)
    StandBy();
  else
    Check_Hide();
}

void Mishens_manager::StandBy() {
  // ResetLap leaves finish gates active, so it has to run before the loop that switches off every
  // gate but the first.
  ResetLap();
  const auto gates = gameObject().children();
  for (std::size_t i = 0; i < gates.size(); ++i) gates[i]->setActive(i == 0);
}

void Mishens_manager::Check_Hide() {
  const auto gates = gameObject().children();
  for (engine::GameObject* gate : gates) gate->setActive(false);
}

void Mishens_manager::ResetLap() {
  const auto gates = gameObject().children();
  for (engine::GameObject* gate : gates)
    if (gate->name() == "CheckPoint_Finish") {
      // Inactive objects receive no messages, so the gate is woken before it is told.
      gate->setActive(true);
      foundation::send(*gate, "ResetCurrentLap", {}, foundation::Scope::Broadcast, foundation::Receiver::Required);
    }
}

}  // namespace race

#include "race/Classes.h"

#include "race/CharacterDamage_PickUp.h"
#include "race/CharacterDamage_bike.h"
#include "race/Chelovec_anim.h"
#include "race/Drone_bot_move.h"
#include "race/Fireshow.h"
#include "race/GatePilot.h"
#include "race/Lampochki.h"
#include "race/Mishens_manager.h"
#include "race/Mission_01.h"
#include "race/Mission_02.h"
#include "race/Video_Operator.h"
#include "race/camera_rendtext_manager.h"
#include "race/fade_new.h"
#include "race/rupor_voice.h"
#include "race/ZombieMissionGate.h"
#include "race/scene_manager.h"

namespace race {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.add<fade_new>("fade_new");
  registry.add<Mission_01>("Mission_01");
  registry.add<Mission_02>("Mission_02");
  registry.add<CharacterDamage_PickUp>("CharacterDamage_PickUp");
  registry.add<Mishens_manager>("Mishens_manager");
  registry.add<CharacterDamage_bike>("CharacterDamage_bike");
  registry.add<scene_manager>("scene_manager");
  registry.add<GatePilot>("GatePilot");
  registry.add<Drone_bot_move>("Drone_bot_move");
  registry.add<Lampochki>("Lampochki");
  registry.add<rupor_voice>("rupor_voice");
  registry.add<Chelovec_anim>("Chelovec_anim");
  registry.add<Audience_Damage>("Audience_Damage");
  registry.add<Fireshow>("Fireshow");
  registry.add<ZombieMissionGate>("ZombieMissionGate");
  registry.add<camera_rendtext_manager>("camera_rendtext_manager");
  registry.add<Video_Operator>("Video_Operator");
}

}  // namespace race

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
#include "race/GameOverAfterLastMission.h"
#include "race/Mission_02.h"
#include "race/Video_Operator.h"
#include "race/camera_rendtext_manager.h"
#include "race/fade_new.h"
#include "race/rupor_voice.h"
#include "race/ZombieMissionGate.h"
#include "race/scene_manager.h"

namespace race {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.addEach<fade_new, Mission_01, Mission_02, CharacterDamage_PickUp, Mishens_manager, CharacterDamage_bike,
                   scene_manager, GatePilot, Drone_bot_move, Lampochki, rupor_voice, Chelovec_anim, Audience_Damage,
                   Fireshow, ZombieMissionGate, GameOverAfterLastMission, camera_rendtext_manager, Video_Operator>();
}

}  // namespace race

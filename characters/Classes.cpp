#include "characters/Classes.h"

#include "characters/AI.h"
#include "characters/AIAnimation.h"
#include "characters/AI_zomby.h"
#include "characters/AutoWayPoint.h"
#include "characters/AI_NAV_Horse.h"
#include "characters/AI_NAV_Zomb.h"
#include "characters/MEN_AI.h"
#include "characters/MEN_PILOT.h"
#include "characters/RagdollRest.h"
#include "characters/SOLDER_AI.h"
#include "characters/ZMEN_AI.h"
#include "characters/ZOMB_AI.h"
#include "characters/ZOMB_AI_BOSS.h"
#include "characters/new_ai_team.h"
#include "characters/Zomby_Generator.h"
#include "characters/Zomby_Trigger_Teleport.h"
#include "characters/separat_script.h"
#include "characters/separat_solder_ai.h"

namespace characters {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.addEach<ZOMB_AI, AI_NAV_Horse, AI_NAV_Zomb, ZOMB_AI_BOSS, Zomby_Generator, Zomby_Trigger_Teleport, MEN_AI,
                   MEN_PILOT, SOLDER_AI, ZMEN_AI, separat_script, separat_solder_ai>();
  registry.addEach<AI, AIold, new_ai_team, AI_zomby, AutoWayPoint, AIAnimation, AIAnimation1, RagdollRest>();
  registry.add<AIAnimation_zomby>("AIAnimation-zomby");
}

}  // namespace characters

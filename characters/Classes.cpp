#include "characters/Classes.h"

#include "characters/AI_NAV_Horse.h"
#include "characters/AI_NAV_Zomb.h"
#include "characters/MEN_AI.h"
#include "characters/MEN_PILOT.h"
#include "characters/SOLDER_AI.h"
#include "characters/ZMEN_AI.h"
#include "characters/ZOMB_AI.h"
#include "characters/ZOMB_AI_BOSS.h"
#include "characters/Zomby_Generator.h"
#include "characters/Zomby_Trigger_Teleport.h"

namespace characters {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.add<ZOMB_AI>("ZOMB_AI");
  registry.add<AI_NAV_Horse>("AI_NAV_Horse");
  registry.add<AI_NAV_Zomb>("AI_NAV_Zomb");
  registry.add<ZOMB_AI_BOSS>("ZOMB_AI_BOSS");
  registry.add<Zomby_Generator>("Zomby_Generator");
  registry.add<Zomby_Trigger_Teleport>("Zomby_Trigger_Teleport");
  registry.add<MEN_AI>("MEN_AI");
  registry.add<MEN_PILOT>("MEN_PILOT");
  registry.add<SOLDER_AI>("SOLDER_AI");
  registry.add<ZMEN_AI>("ZMEN_AI");
}

}  // namespace characters

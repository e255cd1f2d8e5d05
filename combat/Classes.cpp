#include "combat/Classes.h"

#include "combat/Artilery.h"
#include "combat/Autodestruct.h"
#include "combat/CharacterDamage.h"
#include "combat/CharacterDamage1.h"
#include "combat/CharacterDamage_Respawn.h"
#include "combat/DamageReceiver.h"
#include "combat/DrawRockets.h"
#include "combat/Explosion.h"
#include "combat/FPSPlayer.h"
#include "combat/InstantDeathCollider.h"
#include "combat/MachineGun.h"
#include "combat/MachineGun1.h"
#include "combat/PlayerWeapons.h"
#include "combat/Projectile.h"
#include "combat/RocketLauncher.h"
#include "combat/RocketLauncher_SKY.h"
#include "combat/SentryGun.h"
#include "combat/WeaponLook.h"

namespace combat {

void registerClasses(engine::BehaviourRegistry& registry) {
  registry.addEach<CharacterDamage, CharacterDamage1, CharacterDamage_Respawn, DamageReceiver, DamageReceiver1,
                   FPSPlayer, Explosion_Fireball_Zomb, ExplosionLight, InstantDeathCollider, InstantDeathCollider1,
                   Autodestruct, Autodestruct_Sound, Autodestruct_ragdoll, MachineGun, MachineGun1, RocketLauncher,
                   RocketLauncher1, RocketLauncher_SKY, Artilery, SentryGun, SentryGun1, Rocket, Rocket1, Fire_Ball1,
                   Fire_Ball_Zomb, PlayerWeapons, PlayerWeapons1, DrawRockets, DrawRockets1, WeaponLook, BlastLook>();
  // Scene files name these with a dash, which a C++ name can't hold.
  registry.add<Explosion_Simple>("Explosion-Simple");
  registry.add<Explosion_Simple1>("Explosion-Simple1");
  registry.add<Explosion_Advanced>("Explosion-Advanced");
  registry.add<Explosion_Advanced1>("Explosion-Advanced1");
  registry.add<Explosion_Advanced_separat>("Explosion-Advanced_separat");
}

}  // namespace combat

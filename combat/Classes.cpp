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
  registry.add<CharacterDamage>("CharacterDamage");
  registry.add<CharacterDamage1>("CharacterDamage1");
  registry.add<CharacterDamage_Respawn>("CharacterDamage_Respawn");
  registry.add<DamageReceiver>("DamageReceiver");
  registry.add<DamageReceiver1>("DamageReceiver1");
  registry.add<FPSPlayer>("FPSPlayer");
  registry.add<Explosion_Simple>("Explosion-Simple");
  registry.add<Explosion_Simple1>("Explosion-Simple1");
  registry.add<Explosion_Advanced>("Explosion-Advanced");
  registry.add<Explosion_Advanced1>("Explosion-Advanced1");
  registry.add<Explosion_Advanced_separat>("Explosion-Advanced_separat");
  registry.add<Explosion_Fireball_Zomb>("Explosion_Fireball_Zomb");
  registry.add<ExplosionLight>("ExplosionLight");
  registry.add<InstantDeathCollider>("InstantDeathCollider");
  registry.add<InstantDeathCollider1>("InstantDeathCollider1");
  registry.add<Autodestruct>("Autodestruct");
  registry.add<Autodestruct_Sound>("Autodestruct_Sound");
  registry.add<Autodestruct_ragdoll>("Autodestruct_ragdoll");
  registry.add<MachineGun>("MachineGun");
  registry.add<MachineGun1>("MachineGun1");
  registry.add<RocketLauncher>("RocketLauncher");
  registry.add<RocketLauncher1>("RocketLauncher1");
  registry.add<RocketLauncher_SKY>("RocketLauncher_SKY");
  registry.add<Artilery>("Artilery");
  registry.add<SentryGun>("SentryGun");
  registry.add<SentryGun1>("SentryGun1");
  registry.add<Rocket>("Rocket");
  registry.add<Rocket1>("Rocket1");
  registry.add<Fire_Ball1>("Fire_Ball1");
  registry.add<Fire_Ball_Zomb>("Fire_Ball_Zomb");
  registry.add<PlayerWeapons>("PlayerWeapons");
  registry.add<PlayerWeapons1>("PlayerWeapons1");
  registry.add<DrawRockets>("DrawRockets");
  registry.add<DrawRockets1>("DrawRockets1");
  registry.add<WeaponLook>("WeaponLook");
  registry.add<BlastLook>("BlastLook");
}

}  // namespace combat

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace combat {

/// The drone's weapon selector: its children are the weapon slots 0 to 3 and only the selected
/// one is active, so "Fire" (the space key, or the fire button) reaches only its weapon. Keys
/// 1, 2 and 3 select slots 0 to 2 and 4 puts every weapon away. The machine gun (slot 0) and the
/// rocket (slot 1) need their store keys "WeaponMarker" and "WeaponPitard".
class PlayerWeapons : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<PlayerWeapons>& c);

  engine::ObjectHandle ButtonFire;    ///< the fire button, shown with a firing weapon
  engine::ObjectHandle aim_Mashine;   ///< aiming mark of the machine gun
  engine::ObjectHandle aim_Rocket;    ///< aiming mark of the rocket
  engine::ObjectHandle Cam_External;  ///< the external camera, hidden when a weapon key is used
  int Weapon_Marker = 0;              ///< "WeaponMarker" as last read
  int Weapon_Pitard = 0;              ///< "WeaponPitard" as last read

  /// Activates slot `slot` alone when it may be used, with its fire button and aiming mark.
  void SelectWeapon(int slot);
  /// Takes `button` as the fire button (one made outside the drone, in the scene that carries
  /// it) and shows it exactly when the selected weapon fires.
  void SetButtonFire(engine::ObjectHandle button);

protected:
  void onStart() override;
  void onFrame() override;

private:
  void show(engine::ObjectHandle& object, bool on);
  /// Whether the selected slot holds a weapon that fires (machine gun or rocket, bought).
  bool firing() const;

  int m_slot = -1;
};

/// A plain selector: slot 0 at start, keys 1 and 2 select slots 0 and 1, and "Fire1" held fires
/// every frame.
class PlayerWeapons1 : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<PlayerWeapons1>& c) { c.op("SelectWeapon", &PlayerWeapons1::SelectWeapon); }

  /// Activates exactly the child with index `slot`.
  void SelectWeapon(int slot);

protected:
  void onStart() override { SelectWeapon(0); }
  void onFrame() override;
};

}  // namespace combat

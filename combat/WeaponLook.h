#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace combat {

/// Gives its object the model a scene names (`model`, see weaponModelFromName): the mesh goes into
/// its MeshFilter and a MeshRenderer draws it, both added when missing. Flashes and fireballs glow.
class WeaponLook : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<WeaponLook>& c) { c.field("model", &WeaponLook::model); }
  std::string model = "machine_gun";

protected:
  void onAwake() override;
};

/// The sight of a blast on its object: a hot ball that swells and fades in a quarter second, a
/// shock ring that races out along the ground to twice `radius`, and the bang. Within
/// `scorchHeight` of the ground it leaves `scorch` there (a mark that its own remover takes away).
class BlastLook : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<BlastLook>& c) {
    c.field("radius", &BlastLook::radius).field("sound", &BlastLook::sound);
    c.field("scorch", &BlastLook::scorch).field("scorchHeight", &BlastLook::scorchHeight);
  }
  float radius = 5.0f;               ///< metres: the blast's reach
  std::string sound = "explosion";   ///< clip played where it goes off
  engine::Prefab scorch;             ///< the burn mark left on the ground below
  float scorchHeight = 2.0f;         ///< metres above the ground within which it leaves one

protected:
  void onStart() override;
  void onFrame() override;

private:
  void scorchGround();
  float m_age = 0.0f;
  engine::ObjectHandle m_flash, m_ring;
};

}  // namespace combat

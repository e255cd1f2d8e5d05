#pragma once

#include <string_view>

#include "engine/core/Mesh.h"

namespace combat {

/// The low-poly, vertex-coloured models of the weapons and what they leave, built from
/// primitives. Barrels and noses point along +Z; sizes in metres.
enum class WeaponModel { MachineGun, Launcher, Rocket, Shell, Fireball, Turret, TurretBase, MuzzleFlash, Wreck, Scorch };

/// The model a scene file names ("machine_gun", "launcher", "rocket", "shell", "fireball",
/// "turret", "turret_base", "muzzle_flash", "wreck", "scorch"); false for another name.
bool weaponModelFromName(std::string_view name, WeaponModel& out);

/// The mesh of a model.
engine::Mesh weaponMesh(WeaponModel model);

/// The expanding flash of a blast: a ball of radius 1 in hot colours.
engine::Mesh blastFlashMesh();
/// The shock ring of a blast: a flat ring of outer radius 1 lying in XZ.
engine::Mesh blastRingMesh();

}  // namespace combat

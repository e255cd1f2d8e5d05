/*
 * Builds the weapon, turret and blast models in code from coloured boxes, cylinders, cones and
 * spheres. A model's name goes through weaponModelFromName to a WeaponModel, from which weaponMesh
 * picks the mesh; the larger models start empty and append parts, each placed by a matrix. Sizes
 * are full extents and the muzzle or nose end is +Z, so a part spans its centre plus or minus half
 * its size. The blast's flash and ring have functions of their own, and BlastLook scales them as
 * they grow.
 */
#include "combat/WeaponMeshes.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Primitives.h"

namespace combat {

namespace {

using glm::vec3;
using glm::vec4;

const vec4 kGunMetal{0.22f, 0.23f, 0.25f, 1.0f};
const vec4 kDarkMetal{0.12f, 0.12f, 0.13f, 1.0f};
const vec4 kOlive{0.33f, 0.38f, 0.22f, 1.0f};
const vec4 kWarning{0.85f, 0.42f, 0.10f, 1.0f};  // the accent on things that hurt
const vec4 kRocketWhite{0.88f, 0.88f, 0.84f, 1.0f};
const vec4 kRocketRed{0.78f, 0.16f, 0.12f, 1.0f};
const vec4 kBrass{0.76f, 0.60f, 0.25f, 1.0f};
const vec4 kSoot{0.08f, 0.07f, 0.07f, 1.0f};

glm::mat4 at(vec3 position) { return glm::translate(glm::mat4(1.0f), position); }
// Stands a Y-axis primitive along +Z, centred on `position`.
glm::mat4 alongZ(vec3 position) {
  // The matrix on the right acts first, so the part is turned and then shifted, and `position`
  // stays in the model's axes. The y of a cylinder's or cone's size becomes its length along Z.
  return glm::rotate(at(position), glm::radians(90.0f), vec3(1, 0, 0));
}

void add(engine::Mesh& into, const engine::Mesh& part, const glm::mat4& place) { engine::appendMesh(into, part, place); }

engine::Mesh machineGun() {
  engine::Mesh m;
  add(m, engine::boxMesh({0.10f, 0.12f, 0.36f}, kGunMetal), at({0, 0, 0}));
  // Spans z 0.17 to 0.59, starting just inside the body, whose front is at 0.18, so no gap shows.
  add(m, engine::cylinderMesh({0.04f, 0.42f, 0.04f}, 8, kDarkMetal), alongZ({0, 0.02f, 0.38f}));
  add(m, engine::cylinderMesh({0.07f, 0.12f, 0.07f}, 8, kGunMetal), alongZ({0, 0.02f, 0.22f}));  // barrel shroud
  add(m, engine::boxMesh({0.06f, 0.14f, 0.08f}, kWarning), at({0, -0.12f, 0.02f}));            // magazine
  add(m, engine::boxMesh({0.05f, 0.10f, 0.05f}, kDarkMetal), at({0, -0.09f, -0.14f}));         // grip
  return m;
}

engine::Mesh launcher() {
  engine::Mesh m;
  add(m, engine::cylinderMesh({0.16f, 0.9f, 0.16f}, 10, kOlive), alongZ({0, 0, 0.1f}));
  // The rings are centred on the tube's two ends: 0.1 + 0.45 = 0.55 and 0.1 - 0.45 = -0.35.
  add(m, engine::cylinderMesh({0.20f, 0.08f, 0.20f}, 10, kDarkMetal), alongZ({0, 0, 0.55f}));   // muzzle ring
  add(m, engine::cylinderMesh({0.19f, 0.06f, 0.19f}, 10, kDarkMetal), alongZ({0, 0, -0.35f}));  // back ring
  add(m, engine::boxMesh({0.05f, 0.12f, 0.06f}, kDarkMetal), at({0, -0.12f, 0.0f}));
  add(m, engine::boxMesh({0.04f, 0.05f, 0.12f}, kWarning), at({0, 0.11f, 0.05f}));              // sight
  return m;
}

engine::Mesh rocket() {
  engine::Mesh m;
  add(m, engine::cylinderMesh({0.10f, 0.5f, 0.10f}, 8, kRocketWhite), alongZ({0, 0, 0}));
  // The body ends at 0.25 and the cone is 0.16 long, so its centre goes to 0.25 + 0.08 = 0.33.
  add(m, engine::coneMesh({0.10f, 0.16f, 0.10f}, 8, kRocketRed), alongZ({0, 0, 0.33f}));
  for (int i = 0; i < 4; ++i) {
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f * float(i)), vec3(0, 0, 1));
    // Shifted out first and turned second, so the four fins stand around the axis. A fin covers
    // 0.03 to 0.11 from the axis against a body radius of 0.05, which sinks its root into the
    // body.
    add(m, engine::boxMesh({0.01f, 0.08f, 0.12f}, kRocketRed), turn * at({0, 0.07f, -0.2f}));
  }
  return m;
}

engine::Mesh shell() {
  engine::Mesh m;
  add(m, engine::cylinderMesh({0.12f, 0.3f, 0.12f}, 8, kBrass), alongZ({0, 0, 0}));
  add(m, engine::coneMesh({0.12f, 0.16f, 0.12f}, 8, kGunMetal), alongZ({0, 0, 0.23f}));
  return m;
}

engine::Mesh turret() {
  engine::Mesh m;
  add(m, engine::boxMesh({0.7f, 0.4f, 0.7f}, kOlive), at({0, 0, 0}));
  add(m, engine::boxMesh({0.5f, 0.2f, 0.3f}, kGunMetal), at({0, 0.3f, -0.15f}));  // sensor box
  add(m, engine::sphereMesh({0.14f, 0.14f, 0.14f}, 8, kWarning), at({0, 0.3f, 0.05f}));  // its eye
  // Twin barrels from z 0.2 to 1.0; the body's front is at 0.35, so 0.65 of each stands out.
  for (float x : {-0.16f, 0.16f}) add(m, engine::cylinderMesh({0.07f, 0.8f, 0.07f}, 8, kDarkMetal), alongZ({x, 0.02f, 0.6f}));
  return m;
}

engine::Mesh turretBase() {
  engine::Mesh m;
  // The origin is at the foot: the plate fills y 0 to 0.25 and the column 0.25 to 0.85.
  add(m, engine::cylinderMesh({0.9f, 0.25f, 0.9f}, 10, kGunMetal), at({0, 0.125f, 0}));
  add(m, engine::cylinderMesh({0.3f, 0.6f, 0.3f}, 8, kDarkMetal), at({0, 0.55f, 0}));
  return m;
}

engine::Mesh muzzleFlash() {
  engine::Mesh m;
  const vec4 hot{1.0f, 0.85f, 0.35f, 1.0f};
  // Moving the cone forward by half its length of 0.32 puts its base at z = 0, so the flash grows
  // forward from the origin.
  add(m, engine::coneMesh({0.16f, 0.32f, 0.16f}, 5, hot), alongZ({0, 0, 0.16f}));
  for (int i = 0; i < 3; ++i) {
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(120.0f * float(i)), vec3(0, 0, 1));
    add(m, engine::boxMesh({0.02f, 0.22f, 0.06f}, hot), turn * at({0, 0.1f, 0.02f}));
  }
  return m;
}

engine::Mesh wreck() {
  engine::Mesh m;
  const vec4 burnt{0.18f, 0.15f, 0.13f, 1.0f};
  add(m, engine::boxMesh({0.9f, 0.35f, 0.9f}, burnt), at({0, 0, 0}));
  // The shift stands left of the turn, so the box tilts about its own centre and not about the
  // model's origin.
  add(m, engine::boxMesh({0.5f, 0.3f, 0.4f}, kSoot),
      glm::rotate(at({0.15f, 0.3f, -0.1f}), glm::radians(25.0f), glm::normalize(vec3(1, 0, 1))));
  add(m, engine::boxMesh({0.12f, 0.5f, 0.12f}, kWarning * vec4(0.5f, 0.5f, 0.5f, 1.0f)),
      glm::rotate(at({-0.3f, 0.3f, 0.25f}), glm::radians(40.0f), vec3(0, 0, 1)));
  return m;
}

// The cylinder keeps its Y axis, so the mark is a thin disc lying flat in the XZ plane.
engine::Mesh scorch() { return engine::cylinderMesh({1.6f, 0.02f, 1.6f}, 10, kSoot); }

}  // namespace

// Compares the whole text, case included, and writes `out` only on a match, so a caller must test
// the result before reading it.
bool weaponModelFromName(std::string_view name, WeaponModel& out) {
  // A new model needs a row here as well as a case in weaponMesh.
  static constexpr std::pair<std::string_view, WeaponModel> kNames[] = {
      {"machine_gun", WeaponModel::MachineGun}, {"launcher", WeaponModel::Launcher},
      {"rocket", WeaponModel::Rocket},          {"shell", WeaponModel::Shell},
      {"fireball", WeaponModel::Fireball},      {"turret", WeaponModel::Turret},
      {"turret_base", WeaponModel::TurretBase}, {"muzzle_flash", WeaponModel::MuzzleFlash},
      {"wreck", WeaponModel::Wreck},            {"scorch", WeaponModel::Scorch},
  };
  for (const auto& [text, model] : kNames)
    if (text == name) {
      out = model;
      return true;
    }
  return false;
}

engine::Mesh weaponMesh(WeaponModel model) {
  switch (model) {
    case WeaponModel::MachineGun: return machineGun();
    case WeaponModel::Launcher: return launcher();
    case WeaponModel::Rocket: return rocket();
    case WeaponModel::Shell: return shell();
    case WeaponModel::Fireball: return engine::sphereMesh({0.4f, 0.4f, 0.4f}, 10, {1.0f, 0.45f, 0.1f, 1.0f});
    case WeaponModel::Turret: return turret();
    case WeaponModel::TurretBase: return turretBase();
    case WeaponModel::MuzzleFlash: return muzzleFlash();
    case WeaponModel::Wreck: return wreck();
    case WeaponModel::Scorch: return scorch();
  }
  // Reached only by a value that matches no case; the mesh is then empty.
  return {};
}

engine::Mesh blastFlashMesh() { return engine::sphereMesh({2.0f, 2.0f, 2.0f}, 12, {1.0f, 0.7f, 0.25f, 1.0f}); }

engine::Mesh blastRingMesh() {
  // A flat ring: quads between an inner and an outer circle, seen from above and below.
  engine::Mesh m;
  const int sides = 24;
  const float inner = 0.8f, outer = 1.0f;
  const vec4 color{1.0f, 0.9f, 0.6f, 1.0f};
  for (int i = 0; i < sides; ++i) {
    // With 24 sides a step is 15 degrees, and the last a1 is a full turn, which meets the first a0
    // and closes the ring.
    const float a0 = 2.0f * float(M_PI) * float(i) / float(sides), a1 = 2.0f * float(M_PI) * float(i + 1) / float(sides);
    const vec3 p[4] = {{inner * std::cos(a0), 0, inner * std::sin(a0)}, {outer * std::cos(a0), 0, outer * std::sin(a0)},
                       {outer * std::cos(a1), 0, outer * std::sin(a1)}, {inner * std::cos(a1), 0, inner * std::sin(a1)}};
    // Read before the four corners go in, so it is the index of the first of them (0, 4, 8 and so
    // on), from which the quad's indices count.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), std::begin(p), std::end(p));
    m.colors.insert(m.colors.end(), 4, color);
    // Both windings, so the ring shows from either side.
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  return m;
}

}  // namespace combat

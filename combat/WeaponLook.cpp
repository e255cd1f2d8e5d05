/*
 * Builds the visible side of weapons and blasts from generated meshes. WeaponLook does its work
 * once, on awake. BlastLook makes two child objects at start, a flash and a ring, and animates
 * both from one age, m_age. Each frame turns that age into a share from 0 to 1 that drives scale,
 * colour and fading, and a child is switched off when its share reaches 1.
 */
#include "combat/WeaponLook.h"

#include <algorithm>
#include <memory>

#include <glm/gtx/quaternion.hpp>

#include "combat/CombatSounds.h"
#include "combat/WeaponMeshes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshFilter.h"

namespace combat {

namespace {

// A filter or renderer the object already has is reused, and only the filter's mesh is replaced.
// Callers set glow and shadows on the renderer returned.
engine::MeshRenderer& showMesh(engine::GameObject& o, engine::Mesh mesh) {
  auto* filter = o.getComponent<engine::MeshFilter>();
  if (!filter) filter = &o.addComponent<engine::PrimitiveMeshFilter>();
  filter->mesh = std::make_shared<const engine::Mesh>(std::move(mesh));
  auto* renderer = o.getComponent<engine::MeshRenderer>();
  return renderer ? *renderer : o.addComponent<engine::MeshRenderer>();
}

constexpr float kFlashSeconds = 0.25f;
constexpr float kRingSeconds = 0.5f;

}  // namespace

void WeaponLook::onAwake() {
  WeaponModel kind;
  // On an unknown name `kind` stays unset, so nothing that reads it may run.
  if (!weaponModelFromName(model, kind)) {
    scene().log().error(gameObject().name() + ": WeaponLook has no model \"" + model + "\"");
    return;
  }
  engine::MeshRenderer& renderer = showMesh(gameObject(), weaponMesh(kind));
  if (kind == WeaponModel::MuzzleFlash || kind == WeaponModel::Fireball) {
    renderer.emission = 1.0f;
    renderer.castShadows = false;
  }
}

void BlastLook::onStart() {
  addCombatClips(scene());
  if (!sound.empty()) engine::AudioSource::playClipAtPoint(scene(), sound, transform().position());
  engine::GameObject& flash = scene().createObject("Flash", &gameObject());
  engine::MeshRenderer& glow = showMesh(flash, blastFlashMesh());
  glow.emission = 1.0f;
  glow.castShadows = false;
  engine::GameObject& ring = scene().createObject("Shock", &gameObject());
  engine::MeshRenderer& shock = showMesh(ring, blastRingMesh());
  shock.emission = 1.0f;
  shock.castShadows = false;
  // The ring lies flat on the ground, whichever way the blast is turned.
  ring.transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  ring.transform().setPosition(transform().position() + glm::vec3(0.0f, 0.1f, 0.0f));
  m_flash = flash.handle();
  m_ring = ring.handle();
  scorchGround();
  // Gives both children their scale and colour for age 0 at once, so neither is left at its full
  // mesh size.
  onFrame();
}

void BlastLook::scorchGround() {
  const engine::GameObject* mark = scorch.get();
  if (!mark) return;
  // The ray starts 0.1 m up and is 0.1 m longer, so a blast right at ground level still finds the
  // ground: with a scorchHeight of 2 it is 2.1 m long and ends 2 m below the blast.
  const glm::vec3 from = transform().position() + glm::vec3(0.0f, 0.1f, 0.0f);
  const auto ground = engine::raycast(scene(), from, {0.0f, -1.0f, 0.0f}, scorchHeight + 0.1f,
                                      engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
  // Only on static ground: a mark on a body would hang in the air once the body moves.
  if (!ground || ground->rigidbody) return;
  scene().instantiate(*mark, ground->point + ground->normal * 0.02f, glm::rotation(glm::vec3(0, 1, 0), ground->normal));
}

void BlastLook::onFrame() {
  const float flashT = std::min(m_age / kFlashSeconds, 1.0f), ringT = std::min(m_age / kRingSeconds, 1.0f);
  if (engine::GameObject* flash = m_flash.get()) {
    flash->transform().setLocalScale(glm::vec3(radius * (0.25f + 0.5f * flashT)));
    flash->getComponent<engine::MeshRenderer>()->color = {1.0f, 1.0f - 0.4f * flashT, 0.8f - 0.6f * flashT, 1.0f - flashT};
    flash->setActive(flashT < 1.0f);
  }
  if (engine::GameObject* ring = m_ring.get()) {
    // The ring mesh has an outer radius of 1, so the scale is the ring's radius: with `radius` 5
    // it grows from 1 to 10.
    ring->transform().setLocalScale(glm::vec3(2.0f * radius * (0.1f + 0.9f * ringT)));
    ring->getComponent<engine::MeshRenderer>()->color = {1.0f, 1.0f, 1.0f, 0.8f * (1.0f - ringT)};
    ring->setActive(ringT < 1.0f);
  }
  // Added last, so the first call draws age 0.
  m_age += scene().clock().deltaTime();
}

}  // namespace combat

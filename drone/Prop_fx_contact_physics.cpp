/*
 * Plays the object's own sound source on contact and sends no damage, force or message. The leaf
 * particles are only put on hold at start; the trigger handler doesn't touch them.
 */
#include "drone/Prop_fx_contact_physics.h"

#include "drone/DroneContact.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace drone {

void Prop_fx_contact_physics::describe(engine::ClassBuilder<Prop_fx_contact_physics>& c) {
  c.field("pParticleFx_Collision_Plants", &Prop_fx_contact_physics::pParticleFx_Collision_Plants);
}

void Prop_fx_contact_physics::onStart() { holdLeaves(pParticleFx_Collision_Plants); }

void Prop_fx_contact_physics::onTriggerStay(engine::Collider& other) {
  const std::string& name = other.gameObject().name();
  // Matched by exact object name, not by tag, so a renamed copy of one of these trees would sound.
  if (name == "Cat_palm2" || name == "Tree_Derevo" || name == "Tree_Palm") return;
  if (auto* source = gameObject().getComponent<engine::AudioSource>(); source && !source->isPlaying()) source->play();
}

}  // namespace drone

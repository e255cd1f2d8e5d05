/*
 * Sorts what a propeller overlaps by tag, for as long as the overlap lasts, and answers with
 * sounds, particles, forces and messages to the drone. The drone's own parts are filtered out
 * first. Leaves and breakable props get a response even when the blade is disarmed. Other
 * contacts, except those tagged "action", go to strike, which needs pAlive set and clears it here
 * and on the siblings.
 */
#include "drone/Prop_fx_contact.h"

#include "drone/DroneContact.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/SceneMessages.h"

namespace drone {

using foundation::Receiver;
using foundation::Scope;
using P = Prop_fx_contact;

void Prop_fx_contact::describe(engine::ClassBuilder<Prop_fx_contact>& c) {
  c.field("pParticleFx_Collision_Plants", &P::pParticleFx_Collision_Plants).field("Root_Obj", &P::Root_Obj);
  c.field("other_Obj1", &P::other_Obj1).field("other_Obj2", &P::other_Obj2).field("other_Obj3", &P::other_Obj3);
  c.field("Audio_plants", &P::Audio_plants).field("Audio_contact_all", &P::Audio_contact_all);
  c.field("pAlive", &P::pAlive).field("ExpertMode", &P::ExpertMode);
  c.op("inputAlive", &P::inputAlive);
}

void Prop_fx_contact::inputAlive(bool alive) { pAlive = alive; }

void Prop_fx_contact::onStart() {
  holdLeaves(pParticleFx_Collision_Plants);
  ExpertMode = storedExpertMode(scene());
}

void Prop_fx_contact::onTriggerStay(engine::Collider& other) {
  if (belongsTo(other, Root_Obj)) return;
  engine::GameObject& otherObject = other.gameObject();
  const std::string& tag = otherObject.tag();
  engine::GameObject* root = Root_Obj.get();
  if (tag == "leaves") {
    // The isPlaying test keeps a lasting overlap from restarting the particles on each call.
    if (engine::ParticleSystem* leaves = particlesOf(pParticleFx_Collision_Plants); leaves && pAlive && !leaves->isPlaying()) {
      leaves->emissionEnabled = true;
      leaves->play();
    }
    // The sound paces the damage: both are skipped while soundPlaying reports true, so staying in
    // foliage doesn't cost charge on every step.
    if (!soundPlaying(gameObject())) {
      playOneShotOn(gameObject(), Audio_plants);
      if (root) foundation::send(*root, "ApplyDamage", 1, Scope::Broadcast, Receiver::Required);
    }
    // Foliage grabs the blade: the drone is pulled down and rolled towards that side.
    if (engine::Rigidbody* rb = root ? root->getComponent<engine::Rigidbody>() : nullptr) {
      // Unlike the damage, the pull isn't paced or tied to pAlive: each call adds -1000 / 50 = -20
      // along Y.
      rb->addForce({0.0f, -1000.0f / 50.0f, 0.0f});
      const std::string& name = gameObject().name();
      // The object's name picks the sign of the torque, so a blade with any other name gets the
      // pull but no roll.
      if (name == "PROP_FL" || name == "PROP_RL") rb->addRelativeTorque({1000.0f, 0.0f, 0.0f});
      else if (name == "PROP_FR" || name == "PROP_RR") rb->addRelativeTorque({-1000.0f, 0.0f, 0.0f});
    }
  } else if (tag == "action") {
    // Without this branch an armed blade would count the contact as a strike.
    return;
  } else if (tag == "Demaged") {
    // pAlive is neither tested nor cleared here: a disarmed blade still breaks props, and an armed
    // one stays armed.
    playOneShotOn(gameObject(), Audio_contact_all);
    foundation::send(otherObject, "DestroyObj", {}, Scope::Broadcast, Receiver::Required);
    if (root) foundation::send(*root, "ApplyCameraFX", {}, Scope::Broadcast, Receiver::Required);
  } else if (pAlive) {
    strike(otherObject);
  }
}

// Expects pAlive to be set. Clearing it below is what limits a lasting overlap to one strike until
// inputAlive(true) arrives.
void Prop_fx_contact::strike(engine::GameObject& other) {
  playOneShotOn(gameObject(), Audio_contact_all);
  // The damage goes first: a novice hit re-arms every contact of the drone, and the disarming
  // below must come after it, or the same strike would count again on the next step.
  engine::GameObject* root = Root_Obj.get();
  if (root) {
    // Any stored value other than 1 counts as novice mode.
    if (ExpertMode == 1) foundation::send(*root, "Detonate", {}, Scope::Broadcast, Receiver::Required);
    else foundation::send(*root, "ApplyDamage", 5, Scope::Broadcast, Receiver::Required);
  }
  // The siblings are disarmed too, so one strike of the rotor counts once.
  for (const engine::ObjectHandle* sibling : {&other_Obj1, &other_Obj2, &other_Obj3})
    if (engine::GameObject* s = sibling->get()) foundation::send(*s, "inputAlive", false, Scope::Broadcast, Receiver::Required);
  // The sibling handles name the other propellers, so this one's own flag is cleared separately,
  // even when Root_Obj is empty.
  pAlive = false;
  if (root) foundation::send(*root, "BrokeParts", std::string_view(gameObject().name()), Scope::Broadcast, Receiver::Optional);
  if (other.tag() == "people") foundation::send(other, "GetHit", 10, Scope::Broadcast, Receiver::Required);
}

}  // namespace drone

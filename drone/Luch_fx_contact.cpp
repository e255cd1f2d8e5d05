/*
 * Turns a lasting overlap into a single break message to the drone's object tree. The expert flag
 * is read once at start and the speed arrives through SendSpeed. onTriggerStay weighs both
 * together with pAlive, which it clears on a break and which inputAlive can set again.
 */
#include "drone/Luch_fx_contact.h"

#include "drone/DroneContact.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "foundation/SceneMessages.h"

namespace drone {

using foundation::Receiver;
using foundation::Scope;
using L = Luch_fx_contact;

void Luch_fx_contact::describe(engine::ClassBuilder<Luch_fx_contact>& c) {
  c.field("Root_Obj", &L::Root_Obj).field("pAlive", &L::pAlive).field("droneSpeed", &L::droneSpeed);
  c.field("droneSpeedMax", &L::droneSpeedMax).field("ExpertMode", &L::ExpertMode);
  c.op("inputAlive", &L::inputAlive).op("SendSpeed", &L::SendSpeed);
}

void Luch_fx_contact::inputAlive(bool alive) {
  pAlive = alive;
  // With a threshold of zero or more, contact can't break the arm again until SendSpeed delivers a
  // new value.
  droneSpeed = 0;
}

void Luch_fx_contact::SendSpeed(float speed) { droneSpeed = static_cast<int>(speed); }

void Luch_fx_contact::onStart() { ExpertMode = storedExpertMode(scene()); }

void Luch_fx_contact::onTriggerStay(engine::Collider& other) {
  if (ExpertMode != 1 || !pAlive || belongsTo(other, Root_Obj)) return;
  const std::string& tag = other.gameObject().tag();
  // The stored speed is already truncated: with a threshold of 30, a speed of 30.9 is held as 30
  // and doesn't break the arm.
  if (tag == "leaves" || tag == "action" || !(static_cast<float>(droneSpeed) > droneSpeedMax)) return;
  pAlive = false;
  if (engine::GameObject* root = Root_Obj.get()) {
    foundation::send(*root, "BrokeParts", std::string_view(gameObject().name()), Scope::Broadcast, Receiver::Optional);
    foundation::send(*root, "Off_Cam_h2d", {}, Scope::Broadcast, Receiver::Optional);
  }
}

}  // namespace drone

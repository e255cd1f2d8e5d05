#include "race/ZombieMissionGate.h"

#include "drone/Drone_controleNew.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "foundation/SceneMessages.h"
#include "race/Mission_02.h"

namespace race {

using G = ZombieMissionGate;
using foundation::Receiver;
using foundation::Scope;

void ZombieMissionGate::describe(engine::ClassBuilder<ZombieMissionGate>& c) {
  c.field("pCurrentMission", &G::pCurrentMission).field("StartTransformObj", &G::StartTransformObj);
  c.field("nextObject", &G::nextObject).field("objActivate", &G::objActivate).field("targetObject", &G::targetObject);
  c.op("Detonate", &G::Detonate).op("SetObjectDrone", &G::SetObjectDrone);
}

void ZombieMissionGate::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.name() != "Drone") return;
  const auto* drone = object.getComponent<drone::Drone_controleNew>();
  if (drone && drone->pDead) return;
  targetObject = object.handle();
  Detonate();
}

void ZombieMissionGate::SetObjectDrone(engine::ObjectHandle drone) { targetObject = drone; }

void ZombieMissionGate::Detonate() {
  engine::GameObject* drone = targetObject ? targetObject.get() : scene().find("Drone");
  if (!drone) return;
  targetObject = drone->handle();
  auto* mission = drone->getComponent<Mission_02>();
  if (!mission) return;
  mission->setEnabled(true);
  const engine::GameObject* start = StartTransformObj.get();
  const engine::Transform& at = start ? start->transform() : transform();
  foundation::send(*drone, "other_Check_Hide", pCurrentMission, Scope::Broadcast, Receiver::Required);
  foundation::send(*drone, "StartMission", at.position(), Scope::Broadcast, Receiver::Required);
  foundation::send(*drone, "ToRotationDrone", at.rotation(), Scope::Broadcast, Receiver::Optional);
  if (engine::GameObject* cast = objActivate.get()) cast->setActive(true);
  if (engine::GameObject* next = nextObject.get()) {
    next->setActive(true);
    foundation::send(*next, "SetObjectDrone", targetObject, Scope::Broadcast, Receiver::Required);
    foundation::send(*drone, "changeTargetCompass", nextObject, Scope::Broadcast, Receiver::Required);
  }
  gameObject().setActive(false);
}

}  // namespace race

/*
 * Runs race gates as a chain of triggers that send messages to the drone. A drone entering the
 * trigger is stored in targetObject and, unless dead, sets off Detonate, which goes through the
 * start, finish, next-gate and spectator roles in that order and then switches the gate off. A
 * gate with a successor passes the drone's handle on, so the successor's icon can turn to the
 * drone before it arrives. Laps are counted in the finish gate's own pCurrentLap, which
 * ResetCurrentLap clears.
 */
#include "race/CharacterDamage_PickUp.h"

#include <glm/geometric.hpp>

#include "drone/Drone_controleNew.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/store/Store.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "race/Mission_01.h"
#include "race/RaceRules.h"
#include "race/RaceUi.h"

namespace race {

using G = CharacterDamage_PickUp;
using foundation::Receiver;
using foundation::Scope;

namespace {
constexpr float kIconNear = 5.0f;        // metres within which the icon spins
constexpr float kIconSpin = 200.0f;      // degrees per second
}  // namespace

void CharacterDamage_PickUp::describe(engine::ClassBuilder<CharacterDamage_PickUp>& c) {
  c.field("startRotate", &G::startRotate).field("objRotIco", &G::objRotIco).field("objFinishIco", &G::objFinishIco);
  c.field("nextObject", &G::nextObject).field("targetObject", &G::targetObject);
  c.field("ifStart", &G::ifStart).field("ifFinish", &G::ifFinish).field("pTimeMission", &G::pTimeMission);
  c.field("StartTransformObj", &G::StartTransformObj).field("FireShowObj", &G::FireShowObj);
  c.field("PeopleObj", &G::PeopleObj).field("PeopleAnimSel", &G::PeopleAnimSel);
  c.field("pCurrentMission", &G::pCurrentMission).field("pMaxLap", &G::pMaxLap).field("pCurrentLap", &G::pCurrentLap);
  c.op("Detonate", &G::Detonate).op("SetObjectDrone", &G::SetObjectDrone);
  c.op("ResetCurrentLap", &G::ResetCurrentLap).op("StartRot", &G::StartRot);
}

// Kept so that StartRot can turn the gate back to it.
void CharacterDamage_PickUp::onAwake() { startRotate = transform().rotation(); }

void CharacterDamage_PickUp::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  // The exact object name decides, so an object called "Drone_Bot_3" does not set off the gate.
  if (object.name() != "Drone") return;
  // Stored before the dead check: the icon follows a dead drone too, though the gate does not fire
  // for it.
  targetObject = object.handle();
  const auto* drone = object.getComponent<drone::Drone_controleNew>();
  if (drone && !drone->pDead) Detonate();
}

void CharacterDamage_PickUp::toDrone(engine::OperationName name, const engine::MessageArg& arg, bool required) {
  if (engine::GameObject* drone = targetObject.get())
    foundation::send(*drone, name, arg, Scope::Broadcast, required ? Receiver::Required : Receiver::Optional);
}

void CharacterDamage_PickUp::startRace() {
  engine::GameObject* drone = targetObject.get();
  if (!drone) return;
  if (Mission_01* mission = drone->getComponent<Mission_01>()) mission->setEnabled(true);
  toDrone("other_Check_Hide", pCurrentMission, false);
  const engine::GameObject* start = StartTransformObj.get();
  // Without a StartTransformObj, the gate's own position and rotation serve as the starting place.
  const glm::vec3 position = start ? start->transform().position() : transform().position();
  const glm::quat rotation = start ? start->transform().rotation() : transform().rotation();
  toDrone("PreTimeSelect", position, true);
  toDrone("ToRotationDrone", rotation, false);
  toDrone("CheckMission", {}, true);
  toDrone("ViewLaps", pMaxLap, true);
}

void CharacterDamage_PickUp::passFinish() {
  ++pCurrentLap;
  toDrone("ChangeLaps", pCurrentLap, true);
  // True when one lap remains. With pMaxLap 3, the second pass makes pCurrentLap 2 and 3 == 2 + 1,
  // so the flag appears. With pMaxLap 1, the first pass gives 1, the flag stays hidden and the
  // race ends at once.
  if (pMaxLap == pCurrentLap + 1) {
    setShown(objFinishIco, true);
    foundation::sendTo(scene(), "0Rupor", "rupor_say", 5, Scope::Broadcast, Receiver::Required);
  } else {
    setShown(objFinishIco, false);
  }
  if (pMaxLap != pCurrentLap) return;
  if (engine::GameObject* fireworks = FireShowObj.get())
    foundation::send(*fireworks, "Start_FireShow", {}, Scope::Broadcast, Receiver::Required);
  toDrone("AddTimeBonus", {}, true);
  // The new value is worked out from the stored one and this track's index. Without a store the
  // win is not recorded, but the race still ends.
  if (engine::Store* store = scene().service<engine::Store>())
    store->setInt(foundation::kEnabledLevels, unlockedAfterWin(store->getInt(foundation::kEnabledLevels), pCurrentMission));
  toDrone("EndMission", {}, false);
}

// As an operation this can also be called directly, without the name and dead checks of
// onTriggerEnter. With no drone set, toDrone sends nothing and startRace returns early.
void CharacterDamage_PickUp::Detonate() {
  toDrone("ApplyCameraFX2", {}, true);
  if (ifStart) startRace();
  if (ifFinish) passFinish();
  if (engine::GameObject* next = nextObject.get()) {
    // Added only when there is a next gate, so pTimeMission has no effect on the last gate of a
    // chain.
    toDrone("AddTime", pTimeMission, true);
    next->setActive(true);
    // The next gate needs the drone for its icon: its onFrame does nothing while targetObject is
    // unset.
    foundation::send(*next, "SetObjectDrone", targetObject, Scope::Broadcast, Receiver::Required);
    if (targetObject) toDrone("changeTargetCompass", nextObject, true);
  }
  if (engine::GameObject* people = PeopleObj.get())
    foundation::send(*people, "Anim_People", PeopleAnimSel, Scope::Object, Receiver::Required);
  // The gate stays off until something activates it again, as a gate whose nextObject points here
  // does.
  gameObject().setActive(false);
}

void CharacterDamage_PickUp::SetObjectDrone(engine::ObjectHandle drone) { targetObject = drone; }

void CharacterDamage_PickUp::ResetCurrentLap() {
  pCurrentLap = 0;
  setShown(objFinishIco, false);
}

void CharacterDamage_PickUp::StartRot() { transform().setRotation(startRotate); }

void CharacterDamage_PickUp::onFrame() {
  engine::GameObject* icon = objRotIco.get();
  const engine::GameObject* drone = targetObject.get();
  if (!icon || !drone) return;
  const glm::vec3 dronePosition = drone->transform().position();
  if (glm::distance(dronePosition, transform().position()) < kIconNear) {
    // Scaled by frame time, so the rate does not depend on the frame rate: a frame of 0.02 s turns
    // the icon 4 degrees about its own Z axis.
    const glm::quat spin = glm::angleAxis(glm::radians(kIconSpin * scene().clock().deltaTime()), glm::vec3(0, 0, 1));
    icon->transform().setLocalRotation(icon->transform().localRotation() * spin);
  } else {
    icon->transform().lookAt(dronePosition);
  }
}

}  // namespace race

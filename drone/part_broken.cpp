#include "drone/part_broken.h"

#include "drone/rules/DamageRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/SceneMessages.h"

namespace drone {

using foundation::Receiver;
using foundation::Scope;
using B = part_broken;

void part_broken::describe(engine::ClassBuilder<part_broken>& c) {
  c.field("thisName", &B::thisName).field("RootObj", &B::RootObj).field("parentTransf", &B::parentTransf);
  c.field("startTransfPos", &B::startTransfPos).field("startTransfRot", &B::startTransfRot);
  c.op("BrokeParts", &B::BrokeParts);
}

void part_broken::onAwake() {
  RootObj = scene().find("Drone");
  parentTransf = gameObject().parent();
  startTransfPos = transform().localPosition();
  startTransfRot = transform().localRotation();
}

engine::Sequence part_broken::BrokeParts(std::string name) {
  if (!gameObject().activeInHierarchy() || name != thisName) co_return;
  engine::GameObject& part = gameObject();
  part.setParent(nullptr, true);
  auto& box = part.addComponent<engine::BoxCollider>();
  box.setSize(brokenPartBoxSize(part.name()));
  auto& rb = part.addComponent<engine::Rigidbody>();
  rb.setMass(0.1f);
  rb.interpolate = true;
  const engine::GameObject* drone = RootObj.get();
  const engine::Rigidbody* droneBody = drone ? drone->getComponent<engine::Rigidbody>() : nullptr;
  const float k = scene().random().range(1.0f, 1.25f);
  // The part leaves with the drone's velocity scaled by 1 to 1.25: at 8 m/s it flies off at 8 to
  // 10 m/s. Without a drone body it starts at rest.
  rb.setVelocity((droneBody ? droneBody->velocity() : glm::vec3(0.0f)) * k);
  rb.addTorque({0.0f, 100.0f, 0.0f}, engine::ForceMode::Impulse);

  co_await engine::wait(3.0);

  // Out of the world at once, gone at the end of the frame.
  for (engine::Behaviour* added : {static_cast<engine::Behaviour*>(&rb), static_cast<engine::Behaviour*>(&box)}) {
    added->setEnabled(false);
    scene().destroy(*added);
  }
  // The parent comes first because the recorded position and rotation are relative to it.
  part.setParent(parentTransf.get(), false);
  part.transform().setLocalPosition(startTransfPos);
  part.transform().setLocalRotation(startTransfRot);

  // The handle is resolved again because the drone may have gone during the wait.
  if (engine::GameObject* root = RootObj.get()) {
    const RepairCost cost = repairCost(part.name());
    // A part that costs nothing sends no caption or charge, but its sound still plays.
    if (cost.coins != 0) {
      foundation::send(*root, "AplyScoreName", std::string_view(cost.caption), Scope::Broadcast, Receiver::Required);
      foundation::send(*root, "AplyGuiScore", cost.coins, Scope::Broadcast, Receiver::Required);
    }
    foundation::send(*root, "PlaySound", std::string_view("part_fx"), Scope::Broadcast, Receiver::Required);
  }
}

}  // namespace drone

#include "world/CAR_AI.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/SceneMessages.h"
#include "world/CarProbe.h"
#include "world/LookRotation.h"
#include "world/Shown.h"

namespace world {

namespace {
constexpr float kSwitchDistance = 1.0f;    // nearer than this to the target: the next point
constexpr float kRearmDistance = 0.75f;    // farther than this: a switch is allowed again
constexpr float kRunOverSpeed = 2.0f;      // faster than this a zombie ahead is run over
constexpr float kRunOverBlow = 100.0f;
constexpr float kCornerSlowing = 6.0f;     // within this of a corner the speed follows the distance
constexpr float kBrakeDistance = 10.0f;
}  // namespace

void CAR_AI::describe(engine::ClassBuilder<CAR_AI>& c) {
  c.field("target1", &CAR_AI::target1).field("target2", &CAR_AI::target2).field("target3", &CAR_AI::target3);
  c.field("target4", &CAR_AI::target4).field("target", &CAR_AI::target).field("LastTarget", &CAR_AI::LastTarget);
  c.field("pCurrentPoint", &CAR_AI::pCurrentPoint).field("pFlag", &CAR_AI::pFlag).field("pSpeed", &CAR_AI::pSpeed);
  c.field("pSpeedRotate", &CAR_AI::pSpeedRotate).field("pRandomSpeed", &CAR_AI::pRandomSpeed);
  c.field("pTempDistance", &CAR_AI::pTempDistance).field("pTempDistanceLast", &CAR_AI::pTempDistanceLast);
  c.field("pContact", &CAR_AI::pContact).field("tempSwitch", &CAR_AI::tempSwitch);
  c.field("objRayStart", &CAR_AI::objRayStart).field("objRayFinish", &CAR_AI::objRayFinish);
  c.field("obj_Mesh", &CAR_AI::obj_Mesh).field("wheel_Vector", &CAR_AI::wheel_Vector);
  c.field("wheel_FL", &CAR_AI::wheel_FL).field("wheel_FR", &CAR_AI::wheel_FR);
  c.field("wheel_FL_Deco", &CAR_AI::wheel_FL_Deco).field("wheel_FR_Deco", &CAR_AI::wheel_FR_Deco);
  c.field("wheel_RL_Deco", &CAR_AI::wheel_RL_Deco).field("wheel_RR_Deco", &CAR_AI::wheel_RR_Deco);
  c.field("obj_Fari_Stop", &CAR_AI::obj_Fari_Stop).field("obj_Fari_Povorot_Left", &CAR_AI::obj_Fari_Povorot_Left);
  c.field("obj_Fari_Povorot_Right", &CAR_AI::obj_Fari_Povorot_Right).field("pPovorot_Right", &CAR_AI::pPovorot_Right);
  c.field("obj_Vihlop", &CAR_AI::obj_Vihlop);
}

engine::ObjectHandle CAR_AI::point(int index) const {
  switch (index) {
    case 1: return target1;
    case 2: return target2;
    case 3: return target3;
    default: return target4;
  }
}

void CAR_AI::onStart() {
  pRandomSpeed = 6.0f;
  if (pCurrentPoint < 1 || pCurrentPoint > 4) pCurrentPoint = 1;
  target = point(pCurrentPoint);
  LastTarget = point(pCurrentPoint == 1 ? 4 : pCurrentPoint - 1);
  for (const engine::ObjectHandle* lamp : {&obj_Fari_Stop, &obj_Fari_Povorot_Left, &obj_Fari_Povorot_Right, &obj_Vihlop})
    setShown(*lamp, false);
}

void CAR_AI::switchPoint() {
  LastTarget = point(pCurrentPoint);
  pCurrentPoint = pCurrentPoint % 4 + 1;
  target = point(pCurrentPoint);
}

void CAR_AI::probe() {
  if (!objRayStart || !objRayFinish) return;
  const auto hit = probeLine(scene(), transform(), objRayStart, objRayFinish, probeHalfWidth);
  if (!hit) {
    pContact = false;
    return;
  }
  if (hit->object->name().find("Zomby") == std::string::npos) {
    pContact = true;
    return;
  }
  if (tempSwitch == engine::ObjectHandle(hit->object)) {
    pContact = true;  // the same zombie again: the car stops behind it
    return;
  }
  tempSwitch = hit->object;
  if (pSpeed <= kRunOverSpeed) {
    pContact = true;
  } else {
    pContact = false;
    foundation::send(*hit->object, "GetHit", kRunOverBlow, foundation::Scope::Upwards, foundation::Receiver::Required);
  }
}

void CAR_AI::updateSpeed() {
  if (pContact) {
    setShown(obj_Fari_Stop, true);
    pSpeed -= pRandomSpeed / 10.0f;
    if (pSpeed <= 0.0f) pSpeed = 0.0f;
    pSpeedRotate = 0.0f;
    return;
  }
  pSpeedRotate = 2.0f;
  setShown(obj_Fari_Stop, pTempDistance < kBrakeDistance);
  if (pTempDistance < kCornerSlowing)
    pSpeed = pTempDistance + 2.0f;
  else if (pTempDistanceLast < kCornerSlowing)
    pSpeed = pTempDistanceLast + 2.0f;
  else
    pSpeed = std::min(pSpeed + pRandomSpeed / 30.0f, pRandomSpeed);
}

void CAR_AI::onFrame() {
  const float dt = scene().clock().deltaTime();
  probe();
  engine::Transform& t = transform();
  t.setPosition(t.position() + t.forward() * (pSpeed * dt));

  const engine::GameObject* to = target.get();
  const engine::GameObject* from = LastTarget.get();
  if (!to) return;
  pTempDistance = glm::distance(t.position(), to->transform().position());
  pTempDistanceLast = from ? glm::distance(t.position(), from->transform().position()) : 0.0f;
  if (pTempDistance < kSwitchDistance && pFlag) {
    switchPoint();
    pFlag = false;
  }
  if (pTempDistance > kRearmDistance) pFlag = true;

  updateSpeed();
  if (const engine::GameObject* aim = target.get()) {
    const glm::quat look = lookRotation(aim->transform().position() - t.position());
    t.setRotation(glm::slerp(t.rotation(), look, std::min(1.0f, dt * pSpeedRotate)));
  }
  updateDetails(dt);
}

void CAR_AI::updateDetails(float dt) {
  const engine::GameObject* body = obj_Mesh.get();
  if (!body) return;
  const auto* renderer = body->getComponent<engine::MeshRenderer>();
  const engine::ObjectHandle& indicator = pPovorot_Right ? obj_Fari_Povorot_Right : obj_Fari_Povorot_Left;
  if (!renderer || !renderer->isVisible()) {
    setShown(obj_Fari_Povorot_Left, false);
    setShown(obj_Fari_Povorot_Right, false);
    setShown(obj_Vihlop, false);
    return;
  }
  if (engine::GameObject* pointer = wheel_Vector.get(); pointer && target) {
    engine::Transform& p = pointer->transform();
    const glm::quat look = lookRotation(target->transform().position() - p.position());
    p.setRotation(glm::slerp(p.rotation(), look, std::min(1.0f, dt * pSpeedRotate * 1.5f)));
    for (const engine::ObjectHandle* wheel : {&wheel_FL, &wheel_FR})
      if (engine::GameObject* w = wheel->get()) w->transform().setRotation(p.rotation());
  }
  const float spin = dt * pSpeed * 100.0f;
  for (const engine::ObjectHandle* wheel : {&wheel_FL_Deco, &wheel_FR_Deco, &wheel_RL_Deco, &wheel_RR_Deco})
    if (engine::GameObject* w = wheel->get())
      w->transform().setLocalRotation(w->transform().localRotation() *
                                      glm::angleAxis(glm::radians(spin), glm::vec3(0, 1, 0)));
  setShown(indicator, pTempDistance < 20.0f || pTempDistanceLast < 5.0f);
  setShown(obj_Vihlop, pTempDistanceLast < 15.0f);
}

}  // namespace world

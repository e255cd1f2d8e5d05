#include "world/CityCarAI.h"

#include <array>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/SceneMessages.h"
#include "world/CarProbe.h"
#include "world/EngineSound.h"
#include "world/Shown.h"

namespace world {

using C = CityCarAI;

void C::describe(engine::ClassBuilder<C>& c) {
  c.field("wheel_FL", &C::wheel_FL).field("wheel_FR", &C::wheel_FR).field("wheel_RL", &C::wheel_RL);
  c.field("wheel_RR", &C::wheel_RR).field("wheel_FL_Back", &C::wheel_FL_Back).field("wheel_FR_Back", &C::wheel_FR_Back);
  c.field("wheel_RL_Back", &C::wheel_RL_Back).field("wheel_RR_Back", &C::wheel_RR_Back).field("obj_pill", &C::obj_pill);
  c.field("Audio_Chanel_01", &C::Audio_Chanel_01).field("SoundEngine_Def", &C::SoundEngine_Def);
  c.field("rotateSpeed", &C::rotateSpeed).field("objRayStart", &C::objRayStart).field("objRayFinish", &C::objRayFinish);
  c.field("pSwithIn", &C::pSwithIn).field("pSwithOut", &C::pSwithOut).field("pMaxSpeed", &C::pMaxSpeed);
  c.op("ChangeSpeed", &C::ChangeSpeed);
}

void C::setSpeed(float v) {
  foundation::send(gameObject(), "ChangeSpeed", v, foundation::Scope::Broadcast, foundation::Receiver::Optional);
}

void C::onStart() {
  setShown(obj_pill, true);
  foundation::send(gameObject(), "StartMove", {}, foundation::Scope::Broadcast, foundation::Receiver::Required);
  playEngineLoop(Audio_Chanel_01, SoundEngine_Def, 0.75f);
  setSpeed(8.0f);
}

engine::Sequence C::slowDown() {
  setSpeed(2.0f);
  co_await engine::wait(0.25);
  if (pSwithIn) setSpeed(0.0f);
}

engine::Sequence C::speedUp() {
  // Not stopped by an obstacle met on the way: each later step still raises the speed.
  setSpeed(2.0f);
  co_await engine::wait(1.0);
  setSpeed(4.0f);
  co_await engine::wait(1.0);
  setSpeed(6.0f);
  co_await engine::wait(1.0);
  setSpeed(pMaxSpeed);
}

void C::onFrame() {
  if (objRayStart) {
    const bool blocked = probeLine(scene(), transform(), objRayStart, objRayFinish, probeHalfWidth).has_value();
    if (blocked && !pSwithIn) {
      pSwithIn = true;
      pSwithOut = false;
      startSequence(slowDown());
    } else if (!blocked && !pSwithOut) {
      pSwithOut = true;
      pSwithIn = false;
      startSequence(speedUp());
    }
  }
  const glm::quat turn = glm::angleAxis(glm::radians(-rotateSpeed), glm::vec3(-1, 0, 0));
  for (const auto& set : {std::array{&wheel_FL, &wheel_FR, &wheel_RL, &wheel_RR},
                          std::array{&wheel_FL_Back, &wheel_FR_Back, &wheel_RL_Back, &wheel_RR_Back}}) {
    if (!(*set[0] && *set[1] && *set[2] && *set[3])) continue;
    for (const engine::ObjectHandle* wheel : set) {
      engine::Transform& t = wheel->get()->transform();
      t.setLocalRotation(t.localRotation() * turn);
    }
  }
}

}  // namespace world

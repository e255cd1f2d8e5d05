#include "world/WheelUpdate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "world/EngineSound.h"
#include "world/Shown.h"

namespace world {

using W = WheelUpdate;

void W::describe(engine::ClassBuilder<W>& c) {
  c.field("wheel_FL", &W::wheel_FL).field("wheel_FR", &W::wheel_FR).field("wheel_RL", &W::wheel_RL);
  c.field("wheel_RR", &W::wheel_RR).field("obj_pill", &W::obj_pill).field("Audio_Chanel_01", &W::Audio_Chanel_01);
  c.field("Audio_Chanel_02", &W::Audio_Chanel_02).field("SoundEngine_Def", &W::SoundEngine_Def);
  c.field("SoundEngine_Up", &W::SoundEngine_Up);
  c.op("ChangeSpeed", &W::ChangeSpeed);
}

void W::onStart() {
  setShown(obj_pill, false);
  playEngineLoop(Audio_Chanel_01, SoundEngine_Def, 0.75f);
  if (engine::AudioSource* up = audioSourceOf(Audio_Chanel_02)) {
    up->clip = SoundEngine_Up;
    up->loop = false;
    up->volume = 1.25f;
  }
  const engine::Store* store = scene().service<engine::Store>();
  if (store && store->getInt(foundation::kFreeFLy) == 1)
    foundation::send(gameObject(), "StartMove", {}, foundation::Scope::Broadcast, foundation::Receiver::Required);
}

void W::ChangeSpeed(float v) {
  for (const engine::ObjectHandle* wheel : {&wheel_FL, &wheel_FR, &wheel_RL, &wheel_RR})
    if (engine::GameObject* w = wheel->get())
      foundation::send(*w, "UpdateSpeedWheel", v, foundation::Scope::Broadcast, foundation::Receiver::Optional);
  if (v <= 0.0f) {
    setShown(obj_pill, false);
    return;
  }
  setShown(obj_pill, true);
  engine::AudioSource* up = audioSourceOf(Audio_Chanel_02);
  if (v > 6.0f && up && !up->isPlaying()) up->play();
}

void rotate_wheels::describe(engine::ClassBuilder<rotate_wheels>& c) {
  c.field("rotateSpeed", &rotate_wheels::rotateSpeed);
  c.op("UpdateSpeedWheel", &rotate_wheels::UpdateSpeedWheel);
}

void rotate_wheels::onFrame() {
  engine::Transform& t = transform();
  t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(float(-rotateSpeed)), glm::vec3(0, 0, 1)));
}

}  // namespace world

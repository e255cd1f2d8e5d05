#include "race/Video_Operator.h"

#include <array>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/CameraLook.h"
#include "engine/input/InputState.h"
#include "engine/render/ImageEffects.h"

namespace race {

using V = Video_Operator;

namespace {
constexpr float kScaleStep = 0.0275f;  // time scale change per frame
constexpr std::array<const char*, 12> kKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "[", "]"};

template <class T>
void switchOn(const engine::GameObject* object, bool on) {
  if (object)
    if (T* c = object->getComponent<T>()) c->setEnabled(on);
}
}  // namespace

void Video_Operator::describe(engine::ClassBuilder<Video_Operator>& c) {
  c.field("anim1", &V::anim1).field("anim2", &V::anim2).field("anim3", &V::anim3);
  c.field("AnimCamObj", &V::AnimCamObj).field("Target1", &V::Target1).field("Target2", &V::Target2);
  c.field("Target3", &V::Target3).field("parentObj", &V::parentObj).field("DepthField", &V::DepthField);
  c.field("ptimescale", &V::ptimescale).field("pscale", &V::pscale);
}

void Video_Operator::onStart() {
  Target1 = scene().find("Drone_Bot_3");
  Target2 = scene().find("Drone_Bot_4");
  Target3 = scene().find("Drone_Bot_6");
  AnimCamObj = scene().find("CameraDyn");
  DepthField = AnimCamObj;
  tempTrans = transform().localRotation();
  parentObj = gameObject().parent();
  setLook(false, nullptr);
  setDepthOfField(false);
}

void Video_Operator::onFrame() {
  pscale += pscale < ptimescale ? kScaleStep : -kScaleStep;
  scene().clock().setTimeScale(pscale);

  const engine::InputState* input = scene().service<engine::InputState>();
  if (!input) return;
  std::size_t held = kKeys.size();
  for (std::size_t i = 0; i < kKeys.size() && held == kKeys.size(); ++i)
    if (input->key(kKeys[i])) held = i;
  engine::Animation* flight = AnimCamObj ? AnimCamObj.get()->getComponent<engine::Animation>() : nullptr;
  switch (held) {
    case 0: ptimescale = 0.1f; break;
    case 1: ptimescale = 0.3f; break;
    case 2: ptimescale = 1.0f; break;
    case 3: if (flight) flight->play(anim1); break;
    case 4: if (flight) flight->play(anim2); break;
    case 5: if (flight) flight->stop(); break;
    case 6: follow(Target1); break;
    case 7: follow(Target2); break;
    case 8: follow(Target3); break;
    case 9: lookFreely(); break;
    case 10: setDepthOfField(false); break;
    case 11: setDepthOfField(true); break;
    default: break;
  }
}

void Video_Operator::onDisable() { scene().clock().setTimeScale(1.0f); }

void Video_Operator::follow(const engine::ObjectHandle& target) {
  setLook(true, target.get());
  if (const engine::GameObject* focus = DepthField.get())
    if (auto* depth = focus->getComponent<engine::DepthOfField>()) depth->focalTarget = target;
}

void Video_Operator::lookFreely() {
  setLook(false, nullptr);
  transform().setLocalRotation(tempTrans);
}

void Video_Operator::setLook(bool lookAt, const engine::GameObject* target) {
  if (auto* look = gameObject().getComponent<engine::SmoothLookAt>()) {
    look->setEnabled(lookAt);
    look->target = target;
  }
  switchOn<engine::MouseLook>(&gameObject(), !lookAt);
  switchOn<engine::MouseLook>(parentObj.get(), !lookAt);
}

void Video_Operator::setDepthOfField(bool on) { switchOn<engine::DepthOfField>(DepthField.get(), on); }

}  // namespace race

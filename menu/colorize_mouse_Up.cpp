#include "menu/colorize_mouse_Up.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/render/MeshRenderer.h"
#include "menu/PointerOver.h"

namespace menu {

namespace {
constexpr int kHeldFrames = 30;
}  // namespace

void colorize_mouse_Up::describe(engine::ClassBuilder<colorize_mouse_Up>& c) {
  using C = colorize_mouse_Up;
  c.field("ObjMenu", &C::ObjMenu).field("Audio_Source_01", &C::Audio_Source_01).field("Audio_Source_02", &C::Audio_Source_02);
  c.field("color", &C::color).field("Defcolor", &C::Defcolor).field("pCounting", &C::pCounting).field("pCount", &C::pCount);
  c.op("Press", &C::Press).op("Release", &C::Release);
}

void colorize_mouse_Up::onStart() {
  if (engine::GameObject* menu = ObjMenu.get()) menu->setActive(false);
  setColour(Defcolor);
}

void colorize_mouse_Up::setColour(const glm::vec4& colour) {
  if (auto* renderer = gameObject().getComponent<engine::MeshRenderer>()) renderer->color = colour;
}

void colorize_mouse_Up::play(const engine::ObjectHandle& source) {
  if (engine::GameObject* object = source.get())
    if (auto* audio = object->getComponent<engine::AudioSource>()) audio->play();
}

void colorize_mouse_Up::Press() {
  setColour(color);
  play(Audio_Source_01);
  pCounting = true;
  pCount = 0;
}

void colorize_mouse_Up::Release() {
  setColour(Defcolor);
  pCounting = false;
}

void colorize_mouse_Up::onFrame() {
  if (const engine::InputState* input = scene().service<engine::InputState>()) {
    if (input->mouseButtonDown(0) && pointerOver(scene(), gameObject())) return Press();
    if (pCounting && (!input->mouseButton(0) || !pointerOver(scene(), gameObject()))) return Release();
  }
  if (!pCounting || ++pCount < kHeldFrames) return;
  Release();
  if (engine::GameObject* menu = ObjMenu.get()) menu->setActive(true);
  play(Audio_Source_02);
}

}  // namespace menu

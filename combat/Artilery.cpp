/*
 * Runs an artillery strike from two entry points that share isFireReady, pEnabled and tempHit.
 * Fire toggles the aiming state with its window, button colour and sound. FindTheCheese casts a
 * ray from the pointer, closes the aiming state through Fire, then drops a marker and three shells
 * over several seconds. pEnabled is false for the whole strike, which makes both entry points
 * return at once, and tempHit carries the target from one shell to the next.
 */
#include "combat/Artilery.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/UiScreenTexture.h"
#include "foundation/StoreKeys.h"

namespace combat {

namespace {

const glm::vec4 kReady{0.2f, 0.85f, 0.3f, 1.0f};
const glm::vec4 kIdle{0.55f, 0.55f, 0.55f, 1.0f};

void show(engine::ObjectHandle& object, bool on) {
  if (engine::GameObject* o = object.get()) o->setActive(on);
}

}  // namespace

using A = Artilery;

void Artilery::describe(engine::ClassBuilder<Artilery>& c) {
  c.field("rodentRange", &A::rodentRange).field("pLayerMask", &A::pLayerMask).field("fx_getPoint", &A::fx_getPoint);
  c.field("fx_gethit", &A::fx_gethit).field("tempHit", &A::tempHit).field("isFireReady", &A::isFireReady);
  c.field("pEnabled", &A::pEnabled).field("ButtonFireGuiObj", &A::ButtonFireGuiObj);
  c.field("ButtonArtileryWindowObj", &A::ButtonArtileryWindowObj).field("Audio_Chanel_02", &A::Audio_Chanel_02);
  c.field("ArtilerySound", &A::ArtilerySound).field("ArtileryReadySound", &A::ArtileryReadySound);
  c.field("objFinger3", &A::objFinger3);
  c.op("Fire", &A::Fire).op("FindTheCheese", &A::FindTheCheese).op("ViewButtonFire", &A::ViewButtonFire);
}

void Artilery::onStart() {
  engine::GameObject* window = ButtonArtileryWindowObj.get();
  if (!window) return;
  window->setActive(false);
  const engine::InputState* input = scene().service<engine::InputState>();
  // Without an input service the layout falls back to 1280 by 720, which gives an inset of (-448,
  // -144, 896, 360).
  const glm::vec2 screen = input ? glm::vec2(input->screenSize()) : glm::vec2(1280.0f, 720.0f);
  if (auto* texture = window->getComponent<engine::UiScreenTexture>())
    texture->pixelInset = {-0.35f * screen.x, -0.2f * screen.y, 0.7f * screen.x, 0.5f * screen.y};
}

void Artilery::Fire() {
  if (!pEnabled) return;
  isFireReady = !isFireReady;
  engine::GameObject* button = ButtonFireGuiObj.get();
  // The tint is optional: without a button or its texture the state still toggles, just with no
  // colour change.
  auto* tint = button ? button->getComponent<engine::UiScreenTexture>() : nullptr;
  if (isFireReady) {
    startSequence(hint());
    if (tint) tint->color = kReady;
    show(ButtonArtileryWindowObj, true);
    playSound(ArtileryReadySound);
  } else {
    if (tint) tint->color = kIdle;
    show(ButtonArtileryWindowObj, false);
  }
}

engine::Sequence Artilery::hint() {
  engine::Store* store = scene().service<engine::Store>();
  if (!store || store->getInt(foundation::kIfViewFingerCompl3) != 0) co_return;
  // The key is set before the wait, so readying again within that second does not start a second
  // hint. It also means the hint counts as shown even if objFinger3 is unset.
  store->setInt(foundation::kIfViewFingerCompl3, 1);
  co_await engine::wait(1.0);
  if (const engine::GameObject* finger = objFinger3.get()) scene().instantiate(*finger);
}

engine::Sequence Artilery::FindTheCheese() {
  const engine::InputState* input = scene().service<engine::InputState>();
  const engine::Camera* camera = engine::Camera::main(scene());
  if (!input || !camera || !pEnabled) co_return;
  const glm::vec2 screen(input->screenSize());
  // The pointer counts from the bottom-left, the camera's screen points from the top-left.
  const glm::vec2 pointer = input->mousePosition();
  // The y axis is flipped here: on a screen 720 high, a pointer at y = 100 becomes 620.
  const engine::ViewRay ray = camera->screenPointToRay({pointer.x, screen.y - pointer.y}, screen);
  const auto hit = engine::raycast(scene(), ray.origin, ray.direction, rodentRange, static_cast<std::uint32_t>(pLayerMask));
  // A miss changes nothing, so the aiming window stays open for another try.
  if (!hit) co_return;
  show(ButtonFireGuiObj, false);
  // Fire must run before pEnabled is cleared, because it returns early when pEnabled is false.
  // With the window open, this call closes it and greys the button.
  Fire();
  pEnabled = false;
  playSound(ArtilerySound);
  tempHit = hit->point + glm::vec3(0.0f, kMarkerHeight, 0.0f);
  if (const engine::GameObject* marker = fx_getPoint.get()) scene().instantiate(*marker, tempHit, glm::quat(1, 0, 0, 0));
  // The shell height is added to the marker's height: a hit at y = 10 puts the marker at 13 and
  // the shells at 63.
  tempHit.y += kShellHeight;
  co_await engine::wait(1.0);
  shell();
  co_await engine::wait(scene().random().range(0.5f, 1.5f));
  shell();
  co_await engine::wait(scene().random().range(0.5f, 1.5f));
  shell();
  // With the first second and the two random pauses, a strike blocks the next one for 7 to 9
  // seconds in all.
  co_await engine::wait(5.0);
  pEnabled = true;
  show(ButtonFireGuiObj, true);
}

void Artilery::shell() {
  engine::Random& random = scene().random();
  // The offset is added to tempHit itself, so the shells drift from one another and do not scatter
  // round the aimed point.
  tempHit.x += float(random.range(-1, 1));
  tempHit.z += float(random.range(-1, 1));
  if (const engine::GameObject* made = fx_gethit.get()) scene().instantiate(*made, tempHit, transform().rotation());
}

void Artilery::ViewButtonFire(int view) {
  const engine::Store* store = scene().service<engine::Store>();
  // Without a store the level is unknown and the button is hidden, whatever the view.
  show(ButtonFireGuiObj, view != 0 && store && store->getInt(foundation::kCurrentSelectLevel) > 20);
}

void Artilery::playSound(const std::string& clip) {
  if (clip.empty()) return;
  engine::GameObject* channel = Audio_Chanel_02.get();
  if (auto* source = channel ? channel->getComponent<engine::AudioSource>() : nullptr) source->playOneShot(clip);
}

}  // namespace combat

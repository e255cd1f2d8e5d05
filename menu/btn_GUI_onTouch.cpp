/*
 * Makes one on-screen button do whatever its flags select: fire, open options, pause, take a
 * screenshot, change cameras, open a page or quit. A click on the object's texture leads to
 * Released, which runs the selected actions, while the frame update polls the matching keys and
 * pad buttons for fire, view change and pause. Most actions end as messages to the drone, so this
 * code holds little game state beyond the current view and two switches. The frame update also
 * keeps the external camera near the drone.
 */
#include "menu/btn_GUI_onTouch.h"

#include "engine/app/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Euler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/WebAddress.h"
#include "engine/input/InputState.h"
#include "engine/store/Store.h"
#include "engine/ui/UiScreenTexture.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "menu/ServicesConfig.h"
#include "menu/btn_cam_change.h"

namespace menu {

using foundation::Receiver;
using foundation::Scope;


void btn_GUI_onTouch::describe(engine::ClassBuilder<btn_GUI_onTouch>& c) {
  using B = btn_GUI_onTouch;
  // The loop registers the boolean members under their scene names; a new flag needs a pair here
  // to be settable from a scene.
  for (auto [name, flag] :
       {std::pair{"isFire", &B::isFire}, {"isButtonWeaponChange", &B::isButtonWeaponChange},
        {"isArtileryWindow", &B::isArtileryWindow}, {"isOptionsButton", &B::isOptionsButton}, {"ifPause", &B::ifPause},
        {"ifPlay", &B::ifPlay}, {"ifScreen", &B::ifScreen}, {"isCamChange", &B::isCamChange},
        {"isPowerButton", &B::isPowerButton}, {"isGoogleButton", &B::isGoogleButton},
        {"isFaceBoookButton", &B::isFaceBoookButton}, {"isTwitterButton", &B::isTwitterButton},
        {"isQuitButton", &B::isQuitButton}, {"ifPower", &B::ifPower}, {"pSwitch", &B::pSwitch},
        {"pTriggerChangeCam", &B::pTriggerChangeCam}})
    c.field(name, flag);
  c.field("objDrone", &B::objDrone).field("cam_external", &B::cam_external).field("objPauseButton", &B::objPauseButton);
  c.field("mouseDown", &B::mouseDown).field("PowerButtonOn", &B::PowerButtonOn).field("PowerButtonOff", &B::PowerButtonOff);
  c.field("pTempWeapon", &B::pTempWeapon).field("distance", &B::distance);
  c.op("Released", &B::Released).op("HideOptions", &B::HideOptions).op("Paused", &B::Paused).op("Played", &B::Played);
}

void btn_GUI_onTouch::onAwake() {
  if (auto* texture = gameObject().getComponent<engine::UiScreenTexture>()) texture->clicked.addListener([this] { Released(); });
}

void btn_GUI_onTouch::onStart() {
  // Continues from the saved view, so the first press moves on from the view the player last used.
  if (isButtonWeaponChange)
    if (const engine::Store* store = scene().service<engine::Store>()) pTempWeapon = store->getInt(foundation::kCmaView);
  // Announces the initial power state and shows the matching picture, so that button and player
  // start in agreement.
  if (isPowerButton) {
    foundation::sendTo(scene(), "PLAYER", "ChangeActive", ifPower, Scope::Broadcast, Receiver::Required);
    if (auto* texture = gameObject().getComponent<engine::UiScreenTexture>())
      texture->texture = ifPower ? PowerButtonOn : PowerButtonOff;
  }
}

void btn_GUI_onTouch::click(const engine::GameObject* at) {
  if (mouseDown.empty()) return;
  // Without an object the sound plays at the button's own position.
  const glm::vec3 where = at ? at->transform().position() : transform().position();
  engine::AudioSource::playClipAtPoint(scene(), mouseDown, where);
}

// The flags are tested one after another, not as alternatives, so a button with several set
// performs each of those actions in this order.
void btn_GUI_onTouch::Released() {
  engine::GameObject* drone = objDrone.get();
  if (isFire) {
    click(nullptr);
    if (drone) foundation::send(*drone, "Fire");
  }
  if (isArtileryWindow && drone) foundation::send(*drone, "FindTheCheese");
  if (isOptionsButton) openOptions();
  if (ifPause) Paused();
  // pSwitch is false while an earlier screenshot is still in its wait, so further clicks are
  // ignored until then.
  if (ifScreen && pSwitch) startSequence(screenshot());
  if (isCamChange) {
    // The flag flips before it is passed on, so successive clicks alternate between the two tilts.
    pTriggerChangeCam = !pTriggerChangeCam;
    tiltMainCamera(scene(), pTriggerChangeCam);
    click(scene().find("Weapons"));
  }
  if (isGoogleButton) openPage(0);
  if (isFaceBoookButton) openPage(1);
  if (isTwitterButton) openPage(2);
  if (isQuitButton) {
    click(nullptr);
    if (engine::Game* game = scene().service<engine::Game>()) game->quit();
  }
}

// The index is a position in the configured page list, so the order of that list decides which
// button opens which page. The file is read again on each click.
void btn_GUI_onTouch::openPage(std::size_t index) {
  click(nullptr);
  ServicesConfig config;
  if (engine::Game* game = scene().service<engine::Game>())
    config = readServicesConfig(game->files().readJson("services.json"), "services.json", scene().log());
  // Also covers a scene without the Game service, where the list stays empty and the click only
  // makes its sound.
  if (index >= config.socialPages.size()) return;
  if (!engine::openWebAddress(config.socialPages[index]))
    scene().log().warning("not opened (only http and https addresses are): " + config.socialPages[index]);
}

// Hides the pause button, stops scaled time and deactivates the drone before asking it for the
// options. HideOptions undoes these steps, so the two must be kept in step.
void btn_GUI_onTouch::openOptions() {
  engine::GameObject* drone = objDrone.get();
  click(drone);
  if (engine::GameObject* pause = objPauseButton.get()) pause->setActive(false);
  scene().clock().setTimeScale(0.0f);
  if (drone) {
    foundation::send(*drone, "ChangeActive", false);
    foundation::send(*drone, "getOptions", {}, Scope::Broadcast, Receiver::Optional);
  }
}

void btn_GUI_onTouch::HideOptions() {
  engine::GameObject* drone = objDrone.get();
  click(drone);
  if (engine::GameObject* pause = objPauseButton.get()) pause->setActive(true);
  // Sets the normal rate outright; a different time scale in force before the options opened is
  // not restored.
  scene().clock().setTimeScale(1.0f);
  if (drone) foundation::send(*drone, "ChangeActive", true);
}

void btn_GUI_onTouch::Paused() {
  engine::GameObject* drone = objDrone.get();
  click(drone);
  if (drone) foundation::send(*drone, "ViewPauseMenu");
}

engine::Sequence btn_GUI_onTouch::screenshot() {
  pSwitch = false;
  foundation::send(gameObject(), "Play", std::string_view("Press"), Scope::Object, Receiver::Optional);
  // The broadcast goes out before the wait, so the five seconds only delay the next screenshot,
  // not this one.
  foundation::sendTo(scene(), "ExampleWindowProfile", "takeScreen", {}, Scope::Broadcast, Receiver::Optional);
  co_await engine::wait(5.0);
  pSwitch = true;
}

// Brings the external camera back once the drone has left it behind. The distance field is
// refreshed each time, even when the camera stays put.
void btn_GUI_onTouch::keepExternalCamera() {
  engine::GameObject* camera = cam_external.get();
  const engine::GameObject* drone = objDrone.get();
  if (!camera || !drone) return;
  const glm::vec3 at = drone->transform().position();
  distance = glm::distance(at, camera->transform().position());
  engine::Random& random = scene().random();
  // The limit is drawn anew on each call and is at least 45 metres, so a camera 30 metres away
  // stays where it is.
  if (distance <= 40.0f + static_cast<float>(random.range(5, 10))) return;
  // Next to the drone: one or two metres to one side, then one or two up.
  glm::vec3 place = at;
  const int side = random.range(1, 3);
  place.x += (side == 2 ? -1.0f : 1.0f) * static_cast<float>(random.range(1, 3));
  place.y += static_cast<float>(random.range(1, 3));
  camera->transform().setPosition(place);
}

void btn_GUI_onTouch::onFrame() {
  // Runs before the input check, so the camera is kept near even in a scene without an InputState.
  keepExternalCamera();
  const engine::InputState* input = scene().service<engine::InputState>();
  if (!input) return;
  engine::GameObject* drone = objDrone.get();
  // Firing by key or pad sends the same message as a click, but without the button sound.
  if (isFire && (input->buttonDown("Fire1") || input->buttonDown("Fire1Keyboard")) && drone)
    foundation::send(*drone, "Fire");
  if (isButtonWeaponChange && (input->buttonDown("CamChange") || input->buttonDown("CamChangeKeyboard"))) {
    // Wraps through views 0 to 3: after 2 comes 3, then (3 + 1) % 4 = 0.
    pTempWeapon = (pTempWeapon + 1) % 4;
    // The drone's CameraSelect applies the stored view when told true, so the view is stored first.
    if (engine::Store* store = scene().service<engine::Store>()) store->setInt(foundation::kCmaView, pTempWeapon);
    if (drone) foundation::send(*drone, "CameraSelect", true);
  }
  if (ifPause && input->buttonDown("Pause")) Paused();
}

}  // namespace menu

#include "menu/Menu_script_root.h"

#include "engine/app/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/WebAddress.h"
#include "engine/input/InputState.h"
#include "engine/store/Store.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiSelectable.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "menu/FirstRun.h"
#include "menu/InventoryListener.h"
#include "menu/MenuCameras.h"

namespace menu {

using foundation::Receiver;
using foundation::Scope;

namespace {
constexpr int kMenuFrameRate = 60;
// Seconds between the fade message and the scene request, so the fade has time to run.
constexpr double kLoadDelay = 2.0;
// Seconds the starter handout waits after onStart.
constexpr double kStarterPartsDelay = 3.0;
}  // namespace

void Menu_script_root::describe(engine::ClassBuilder<Menu_script_root>& c) {
  using R = Menu_script_root;
  c.field("Camera_01", &R::Camera_01);
  c.field("Target_GetCoins", &R::Target_GetCoins);
  c.field("Target_Frame", &R::Target_Frame);
  c.field("Target_Battary", &R::Target_Battary);
  c.field("Target_Motor", &R::Target_Motor);
  c.field("Target_Fpv", &R::Target_Fpv);
  c.field("Target_GPS", &R::Target_GPS);
  c.field("Target_TEL", &R::Target_TEL);
  c.field("Target_SENS", &R::Target_SENS);
  c.field("Target_MAP", &R::Target_MAP);
  c.field("Target_Drone", &R::Target_Drone);
  c.field("Obj_Frame_01", &R::Obj_Frame_01);
  c.field("Obj_Frame_02", &R::Obj_Frame_02);
  c.field("Obj_Frame_03", &R::Obj_Frame_03);
  c.field("Obj_Battary_01", &R::Obj_Battary_01);
  c.field("Obj_Battary_02", &R::Obj_Battary_02);
  c.field("Obj_Battary_03", &R::Obj_Battary_03);
  c.field("Obj_Motor_3_400", &R::Obj_Motor_3_400);
  c.field("Obj_Motor_3_700", &R::Obj_Motor_3_700);
  c.field("Obj_Motor_3_1000", &R::Obj_Motor_3_1000);
  c.field("Obj_Motor_4_400", &R::Obj_Motor_4_400);
  c.field("Obj_Motor_4_700", &R::Obj_Motor_4_700);
  c.field("Obj_Motor_4_1000", &R::Obj_Motor_4_1000);
  c.field("Obj_Motor_6_400", &R::Obj_Motor_6_400);
  c.field("Obj_Motor_6_700", &R::Obj_Motor_6_700);
  c.field("Obj_Motor_6_1000", &R::Obj_Motor_6_1000);
  c.field("Obj_GPS_01", &R::Obj_GPS_01);
  c.field("Obj_GPS_02", &R::Obj_GPS_02);
  c.field("Obj_TEL_01", &R::Obj_TEL_01);
  c.field("Obj_TEL_02", &R::Obj_TEL_02);
  c.field("Obj_SENS_01", &R::Obj_SENS_01);
  c.field("Obj_SENS_02", &R::Obj_SENS_02);
  c.field("Obj_Fpv_01", &R::Obj_Fpv_01);
  c.field("Obj_Fpv_02", &R::Obj_Fpv_02);
  c.field("Obj_Fpv_03", &R::Obj_Fpv_03);
  c.field("Obj_Propellers_01", &R::Obj_Propellers_01);
  c.field("objMenuSelectLocationButtons", &R::objMenuSelectLocationButtons);
  c.field("objAds", &R::objAds);
  c.field("Audio_Source_01", &R::Audio_Source_01);
  c.field("Audio_Source_02", &R::Audio_Source_02);
  c.field("Audio_Source_03", &R::Audio_Source_03);
  c.field("Audio_Source_04", &R::Audio_Source_04);
  c.field("Audio_Source_05", &R::Audio_Source_05);
  c.field("Audio_Source_07", &R::Audio_Source_07);
  c.field("Audio_Source_08", &R::Audio_Source_08);
  c.field("ObjCamShake", &R::ObjCamShake);
  c.field("ifEnabledTouch", &R::ifEnabledTouch);
  c.field("viewUpgrageMenu", &R::viewUpgrageMenu);
  c.field("ifViewHelp", &R::ifViewHelp);
  c.field("ifViewCredits", &R::ifViewCredits);
  c.field("ifViewTips", &R::ifViewTips);
  c.field("pCurrentSelFrameProgress", &R::pCurrentSelFrameProgress);
  c.field("pCurrentSelBattaryProgress", &R::pCurrentSelBattaryProgress);
  c.field("pCurrentSelMotorProgress", &R::pCurrentSelMotorProgress);
  c.field("pCurrentSelFpvProgress", &R::pCurrentSelFpvProgress);
  c.field("pCurrentSelGPSProgress", &R::pCurrentSelGPSProgress);
  c.field("pCurrentSelTELProgress", &R::pCurrentSelTELProgress);
  c.field("pCurrentSelSENSProgress", &R::pCurrentSelSENSProgress);
  c.field("pCurrentSelPIDProgress", &R::pCurrentSelPIDProgress);
  c.field("pCurrentSelWeaponMarker", &R::pCurrentSelWeaponMarker);
  c.field("pCurrentSelWeaponPitard", &R::pCurrentSelWeaponPitard);
  c.field("pStartingLocation", &R::pStartingLocation);
  c.field("mySliderQlty", &R::mySliderQlty);
  c.field("mySliderInput", &R::mySliderInput);
  c.field("mySliderDirect", &R::mySliderDirect);
  c.field("mySliderLefthand", &R::mySliderLefthand);
  c.field("mySliderExpertmode", &R::mySliderExpertmode);
  c.field("mySliderTilt", &R::mySliderTilt);
  c.field("mySliderRoll", &R::mySliderRoll);
  c.field("mySliderYaw", &R::mySliderYaw);
  c.field("qualityText", &R::qualityText);
  c.field("inputText", &R::inputText);
  c.field("DirectText", &R::DirectText);
  c.field("lefthandText", &R::lefthandText);
  c.field("ExpertText", &R::ExpertText);
  c.field("TiltText", &R::TiltText);
  c.field("RollText", &R::RollText);
  c.field("YawText", &R::YawText);
  c.field("ExpertTextColor", &R::ExpertTextColor);
  c.field("mySliderDirectEnabled", &R::mySliderDirectEnabled);
  c.field("myMappedButtonEnabled", &R::myMappedButtonEnabled);
  c.field("mySliderLefthandEnabled", &R::mySliderLefthandEnabled);
  c.field("MaxAngle", &R::MaxAngle);
  c.field("MaxAngelRoll", &R::MaxAngelRoll);
  c.field("SpeedYaw", &R::SpeedYaw);
  c.field("ifGameInput", &R::ifGameInput);
  c.field("ifXinput", &R::ifXinput);
  c.field("LeftHandedMode", &R::LeftHandedMode);
  c.field("ifListen", &R::ifListen);
  c.field("currentAxis", &R::currentAxis);
  c.field("inputMapped_Throttle", &R::inputMapped_Throttle);
  c.field("inputMapped_Yaw", &R::inputMapped_Yaw);
  c.field("inputMapped_Pitch", &R::inputMapped_Pitch);
  c.field("inputMapped_Roll", &R::inputMapped_Roll);
  c.field("inputMapped_Camera", &R::inputMapped_Camera);
  c.field("inputMapped_Pause", &R::inputMapped_Pause);
  c.field("joysticks", &R::joysticks);
  c.field("inputAlertInput", &R::inputAlertInput);
  c.field("inputTextAxis", &R::inputTextAxis);
  c.field("buttonText", &R::buttonText);
  c.field("inputThrottle", &R::inputThrottle);
  c.field("inputYaw", &R::inputYaw);
  c.field("inputPitch", &R::inputPitch);
  c.field("inputRoll", &R::inputRoll);
  c.field("inputCamera", &R::inputCamera);
  c.field("inputPause", &R::inputPause);
  c.field("inputThrottleColor", &R::inputThrottleColor);
  c.field("inputYawColor", &R::inputYawColor);
  c.field("inputPitchColor", &R::inputPitchColor);
  c.field("inputRollColor", &R::inputRollColor);
  c.field("inputCameraColor", &R::inputCameraColor);
  c.field("inputPauseColor", &R::inputPauseColor);
  c.field("InvertInputThrottle", &R::InvertInputThrottle);
  c.field("InvertInputYaw", &R::InvertInputYaw);
  c.field("InvertInputPitch", &R::InvertInputPitch);
  c.field("InvertInputRoll", &R::InvertInputRoll);
  c.op("ViewSelectLocations", &R::ViewSelectLocations);
  c.op("StartGame", &R::StartGame);
  c.op("GetOptionsMenu", &R::GetOptionsMenu);
  c.op("HideOptionsMenu", &R::HideOptionsMenu);
  c.op("GetCoinsMenu", &R::GetCoinsMenu);
  c.op("GetParts", &R::GetParts);
  c.op("ExitCoinsMenu", &R::ExitCoinsMenu);
  c.op("GetHelp", &R::GetHelp);
  c.op("hideGUIHelp", &R::hideGUIHelp);
  c.op("GetCredits", &R::GetCredits);
  c.op("hideGUI", &R::hideGUI);
  c.op("HideTips", &R::HideTips);
  c.op("ViewTips", &R::ViewTips);
  c.op("SoundPlay", &R::SoundPlay);
  c.op("ChangeViewCam", &R::ChangeViewCam);
  c.op("FindFirstFocus", &R::FindFirstFocus);
  c.op("ViewFirstFocus", &R::ViewFirstFocus);
  c.op("viewAds", &R::viewAds);
  c.op("removeAds", &R::removeAds);
  c.op("OpenURLs", &R::OpenURLs);
  c.op("ExitGame", &R::ExitGame);
  c.op("MenuUpgradeFrame", &R::MenuUpgradeFrame);
  c.op("MenuUpgradeBattary", &R::MenuUpgradeBattary);
  c.op("MenuUpgradeMotor", &R::MenuUpgradeMotor);
  c.op("MenuUpgradeFpv", &R::MenuUpgradeFpv);
  c.op("MenuUpgradeGPS", &R::MenuUpgradeGPS);
  c.op("MenuUpgradeTEL", &R::MenuUpgradeTEL);
  c.op("MenuUpgradeSENS", &R::MenuUpgradeSENS);
  c.op("MenuUpgradePID", &R::MenuUpgradePID);
  c.op("MenuUpgradeFrameStart", &R::MenuUpgradeFrameStart);
  c.op("MenuUpgradeBattaryStart", &R::MenuUpgradeBattaryStart);
  c.op("MenuUpgradeMotorStart", &R::MenuUpgradeMotorStart);
  c.op("MenuUpgradeFpvStart", &R::MenuUpgradeFpvStart);
  c.op("MenuUpgradeGPSStart", &R::MenuUpgradeGPSStart);
  c.op("MenuUpgradeTELStart", &R::MenuUpgradeTELStart);
  c.op("MenuUpgradeSENSStart", &R::MenuUpgradeSENSStart);
  c.op("MenuUpgradePIDStart", &R::MenuUpgradePIDStart);
  c.op("Buy_parts_shop", &R::Buy_parts_shop);
  c.op("Deselect_parts_shop", &R::Deselect_parts_shop);
  c.op("ShowMenuUpgrade", &R::ShowMenuUpgrade);
  c.op("HideMenuUpgrade", &R::HideMenuUpgrade);
  c.op("GetQuality", &R::GetQuality);
  c.op("ChangeQuality", &R::ChangeQuality);
  c.op("GetInput", &R::GetInput);
  c.op("ChangeInput", &R::ChangeInput);
  c.op("GetDirect", &R::GetDirect);
  c.op("ChangeDirect", &R::ChangeDirect);
  c.op("GetLefthend", &R::GetLefthend);
  c.op("ChangeLefthend", &R::ChangeLefthend);
  c.op("GetExpertMode", &R::GetExpertMode);
  c.op("ChangeExpertMode", &R::ChangeExpertMode);
  c.op("GetTilt", &R::GetTilt);
  c.op("ChangeTilt", &R::ChangeTilt);
  c.op("GetYaw", &R::GetYaw);
  c.op("ChangeYaw", &R::ChangeYaw);
  c.op("SaveOptions", &R::SaveOptions);
  c.op("GetMapping", &R::GetMapping);
  c.op("ViewCalibrate", &R::ViewCalibrate);
  c.op("ChangeListenAxis", &R::ChangeListenAxis);
  c.op("ListenInput", &R::ListenInput);
  c.op("SaveAxis", &R::SaveAxis);
  c.op("SaveButtons", &R::SaveButtons);
  c.op("SetInvertAxis", &R::SetInvertAxis);
}

// Null when the scene has no store service, so each use checks it first and the menu still runs on
// its defaults.
engine::Store* Menu_script_root::store() const { return scene().service<engine::Store>(); }

void Menu_script_root::onAwake() {
  findUnsetReferences();
  // The first step of the scene, before anything else in it reads the store.
  scene().clock().setTargetFrameRate(kMenuFrameRate);
  if (engine::Store* s = store()) {
    engine::InputDevicePresence devices;
    if (const auto* input = scene().service<engine::InputState>()) devices.controller = !input->controllerNames().empty();
    const auto* inventory = scene().find("IAPManager");
    const auto* listener = inventory ? inventory->getComponent<InventoryListener>() : nullptr;
    writeFirstRunValues(*s, devices, listener ? listener->config().startingCoins : 0);
    GarageBuild stored;
    for (std::size_t slot = 0; slot < stored.values.size(); ++slot)
      stored.values[slot] = s->getInt(buildKey(static_cast<BuildSlot>(slot)));
    setBuild(stored);
  }
}

void Menu_script_root::onStart() {
  if (engine::Store* s = store(); s && s->getInt(foundation::kIfFirstTime) == 1) {
    // Cleared at once, so the handout runs once even if the menu is left before it ends.
    s->setInt(foundation::kIfFirstTime, 0);
    // The sequence waits before it acts, so the rest of onStart finishes without the starter
    // parts.
    startSequence(starterParts());
  }
  // The menu opens in orbit view with touch enabled.
  ChangeViewCam(true);
  // These rely on the build that onAwake set from the store.
  MenuUpgradeFrameStart();
  MenuUpgradeMotorStart();
  MenuUpgradeBattaryStart();
  MenuUpgradeFpvStart();
  MenuUpgradeGPSStart();
  MenuUpgradeTELStart();
  MenuUpgradeSENSStart();
  MenuUpgradePIDStart();
  // The input source before the limits, so the stored limits win over the source's preset.
  GetQuality();
  GetInput();
  GetLefthend();
  GetExpertMode();
  // With stored input 1 and a stored pitch limit of 40, GetInput first puts 36 in the slider and
  // this call then puts 40 back; in the other order 36 would stay.
  GetTilt();
  GetYaw();
  GetDirect();
  GetMapping();
}

void Menu_script_root::onFrame() {
  // Capture is polled every frame because a press may come at any time after the prompt.
  if (ifListen) ListenInput();
}

engine::Sequence Menu_script_root::starterParts() {
  co_await engine::wait(kStarterPartsDelay);
  // Looked up after the wait, so no object pointer is kept across the pause in which the object
  // could be destroyed. If it is missing, no parts are handed out.
  if (engine::GameObject* inventory = scene().find("IAPManager"))
    for (std::string_view part : {"Frame_4", "battary_2200", "Motors_400"})
      foundation::send(*inventory, "PurchaseDefaultProduct", part, Scope::Broadcast, Receiver::Required);
}

void Menu_script_root::findUnsetReferences() {
  // Unset references name their objects: the scene wires them by the objects' own names.
  struct Named {
    // Points at the menu's own field, so the loop below can fill any of them in the same way.
    engine::ObjectHandle* field;
    const char* name;
  };
  const Named named[] = {
      {&Camera_01, "Camera_01"}, {&Target_GetCoins, "Target_GetCoins"}, {&Target_Frame, "Target_Frame"},
      {&Target_Battary, "Target_Battary"}, {&Target_Motor, "Target_Motor"}, {&Target_Fpv, "Target_Fpv"},
      {&Target_GPS, "Target_GPS"}, {&Target_TEL, "Target_TEL"}, {&Target_SENS, "Target_SENS"},
      {&Target_MAP, "Target_MAP"}, {&Target_Drone, "Target_Drone"}, {&Obj_Frame_01, "Obj_Frame_01"},
      {&Obj_Frame_02, "Obj_Frame_02"}, {&Obj_Frame_03, "Obj_Frame_03"}, {&Obj_Battary_01, "Obj_Battary_01"},
      {&Obj_Battary_02, "Obj_Battary_02"}, {&Obj_Battary_03, "Obj_Battary_03"},
      {&Obj_Motor_3_400, "Obj_Motor_3_400"}, {&Obj_Motor_3_700, "Obj_Motor_3_700"},
      {&Obj_Motor_3_1000, "Obj_Motor_3_1000"}, {&Obj_Motor_4_400, "Obj_Motor_4_400"},
      {&Obj_Motor_4_700, "Obj_Motor_4_700"}, {&Obj_Motor_4_1000, "Obj_Motor_4_1000"},
      {&Obj_Motor_6_400, "Obj_Motor_6_400"}, {&Obj_Motor_6_700, "Obj_Motor_6_700"},
      {&Obj_Motor_6_1000, "Obj_Motor_6_1000"}, {&Obj_GPS_01, "Obj_GPS_01"}, {&Obj_GPS_02, "Obj_GPS_02"},
      {&Obj_TEL_01, "Obj_TEL_01"}, {&Obj_TEL_02, "Obj_TEL_02"}, {&Obj_SENS_01, "Obj_SENS_01"},
      {&Obj_SENS_02, "Obj_SENS_02"}, {&Obj_Fpv_01, "Obj_Fpv_01"}, {&Obj_Fpv_02, "Obj_Fpv_02"},
      {&Obj_Fpv_03, "Obj_Fpv_03"}, {&Obj_Propellers_01, "Obj_Propellers_01"},
      {&objMenuSelectLocationButtons, "Location_Buttons"}, {&ObjCamShake, "ObjCamShake"},
      {&Audio_Source_01, "Audio_Source_01"}, {&Audio_Source_02, "Audio_Source_02"},
      {&Audio_Source_03, "Audio_Source_03"}, {&Audio_Source_04, "Audio_Source_04"},
      {&Audio_Source_05, "Audio_Source_05"}, {&Audio_Source_07, "Audio_Source_07"},
      {&Audio_Source_08, "Audio_Source_08"},
  };
  // A reference the scene already set is kept. For an empty one the first object of that name is
  // taken, and if there is none it stays empty, which users of these handles test with get(). This
  // runs before the orbit gets its target, because Camera_01 and Target_Drone may themselves be
  // filled here.
  for (const Named& n : named)
    if (!n.field->get())
      if (const auto found = scene().findAllNamed(n.name); !found.empty()) *n.field = found.front();
  // The orbit circles the garage drone unless the scene gave it something else.
  if (engine::GameObject* camera = Camera_01.get())
    if (auto* orbit = camera->getComponent<test_orbit>(); orbit && !orbit->target.get()) orbit->target = Target_Drone;
}

void Menu_script_root::glideTo(const engine::ObjectHandle& target) {
  // Leaves orbit first, so the gliding component is enabled and garage touches are gated before
  // the new target is sent.
  ChangeViewCam(false);
  if (engine::GameObject* camera = Camera_01.get())
    foundation::send(*camera, "ChangeTarget", target, Scope::Object, Receiver::Required);
}

void Menu_script_root::ViewSelectLocations() {
  // The number of unlocked locations; without a store it is 0 and no location button can be used.
  const int enabled = store() ? store()->getInt(foundation::kEnabledLocations) : 0;
  if (engine::GameObject* buttons = objMenuSelectLocationButtons.get()) {
    int index = 0;
    // The index advances only for children that are selectable, so labels or pictures between the
    // buttons do not use up a place. With 2 enabled, the first two buttons work and the rest are
    // greyed out or inert.
    for (engine::GameObject* button : buttons->children())
      if (auto* widget = button->getComponent<engine::UiSelectable>()) widget->interactable = index++ < enabled;
  }
  glideTo(Target_MAP);
}

void Menu_script_root::StartGame(int location) {
  if (pStartingLocation != 0) return;  // already on its way: a second click loads nothing more
  // Stored before the load is scheduled, so the choice is in place when the next scene starts.
  if (engine::Store* s = store()) s->setInt(foundation::kCurrentSelectLocation, location);
  // Set before the delay begins, which is what makes the guard hold during the wait. A location of
  // 0 would leave the guard open, since 0 stands for none.
  pStartingLocation = location;
  // Sent to this object itself, and optional: without a fade the load still goes ahead.
  foundation::send(gameObject(), "OnFadeIN", {}, Scope::Object, Receiver::Optional);
  startSequence(loadLocation(location));
}

engine::Sequence Menu_script_root::loadLocation(int location) {
  co_await engine::wait(kLoadDelay);
  // The location number doubles as the scene number requested. The service is fetched after the
  // wait, and without it the menu simply stays.
  if (engine::Game* game = scene().service<engine::Game>()) game->requestScene(location);
}

// Options, coins, parts, help and credits share one camera target; what differs is the flag each
// of them sets or clears.
void Menu_script_root::GetOptionsMenu() { glideTo(Target_GetCoins); }

void Menu_script_root::HideOptionsMenu() {
  // Changers apply settings at once but do not store them; closing the panel through here is what
  // saves them.
  SaveOptions();
  ChangeViewCam(true);
}

void Menu_script_root::GetCoinsMenu() {
  // Clears the upgrade flag before gliding, so the coins view does not open with the upgrade menu
  // still marked as visible.
  viewUpgrageMenu = false;
  glideTo(Target_GetCoins);
}

void Menu_script_root::GetParts() { glideTo(Target_GetCoins); }
void Menu_script_root::ExitCoinsMenu() { ChangeViewCam(true); }

void Menu_script_root::GetHelp() {
  glideTo(Target_GetCoins);
  // The flag and the camera move as a pair; hideGUIHelp reverses both, and opening help leaves the
  // credits flag untouched.
  ifViewHelp = true;
}

void Menu_script_root::hideGUIHelp() {
  ifViewHelp = false;
  ChangeViewCam(true);
}

void Menu_script_root::GetCredits() {
  glideTo(Target_GetCoins);
  ifViewCredits = true;
}

void Menu_script_root::hideGUI() {
  // Closes the credits in the same way: flag down, then back to orbit, which also turns garage
  // touch on again.
  ifViewCredits = false;
  ChangeViewCam(true);
}

void Menu_script_root::HideTips() { ifViewTips = false; }
void Menu_script_root::ViewTips() { ifViewTips = true; }

void Menu_script_root::SoundPlay(std::string name) {
  // One row per sound name: the handle of its audio object, and whether the camera shakes with it.
  struct Sound {
    const char* name;
    engine::ObjectHandle Menu_script_root::*source;
    bool shake;
  };
  static constexpr Sound kSounds[] = {
      {"BtnDown", &Menu_script_root::Audio_Source_01, false}, {"BtnDeselect", &Menu_script_root::Audio_Source_02, false},
      {"Error", &Menu_script_root::Audio_Source_03, true},    {"Buy", &Menu_script_root::Audio_Source_04, true},
      {"Coin", &Menu_script_root::Audio_Source_05, true},     {"Slider", &Menu_script_root::Audio_Source_07, false},
      {"Swoosh", &Menu_script_root::Audio_Source_08, false},
  };
  for (const Sound& sound : kSounds) {
    // An unknown name matches no row, so the call ends silently without sound or shake.
    if (name != sound.name) continue;
    // Sound and shake are independent: "Error" still shakes the camera when its audio source is
    // missing, and "BtnDown" plays without shaking.
    if (engine::GameObject* source = (this->*sound.source).get())
      if (auto* audio = source->getComponent<engine::AudioSource>()) audio->play();
    if (engine::GameObject* shake = ObjCamShake.get(); shake && sound.shake)
      foundation::send(*shake, "Play", std::string_view("Shake"), Scope::Object, Receiver::Optional);
  }
}

void Menu_script_root::ChangeViewCam(bool orbit) {
  // Set even when there is no camera, so the triggers' gate follows the requested view in any
  // case.
  ifEnabledTouch = orbit;
  if (engine::GameObject* camera = Camera_01.get()) {
    // Exactly one of the two movers is switched on: true enables the orbit and disables the glide,
    // false the reverse. With both running they would compete for the same camera.
    if (auto* free = camera->getComponent<test_orbit>()) free->setEnabled(orbit);
    if (auto* glide = camera->getComponent<SmoothFollow_menu>()) glide->setEnabled(!orbit);
  }
}

// Finds the close button by its object name, so renaming that object in the scene breaks the
// initial focus.
void Menu_script_root::FindFirstFocus() { engine::UiFocus::of(scene()).select(scene().find("Button - Close")); }

void Menu_script_root::ViewFirstFocus(engine::ObjectHandle object) { engine::UiFocus::of(scene()).select(object.get()); }

void Menu_script_root::viewAds() {
  // Only a stored 1 shows an ad. After removeAds has written 0, or without a store, this does
  // nothing.
  if (store() && store()->getInt(foundation::kViewAdsPref) == 1)
    if (engine::GameObject* ads = objAds.get()) foundation::send(*ads, "ShowAd", {}, Scope::Object, Receiver::Optional);
}

void Menu_script_root::removeAds() {
  // Written to the store rather than kept in a field, so the choice can outlast this menu object.
  if (engine::Store* s = store()) s->setInt(foundation::kViewAdsPref, 0);
}

void Menu_script_root::OpenURLs(std::string address) {
  // An address that is not opened leaves only a warning in the log; the menu carries on unchanged.
  if (!engine::openWebAddress(address)) scene().log().warning("not opened (only http and https addresses are): " + address);
}

void Menu_script_root::ExitGame() {
  // Quitting goes through the game service, so where the scene has none the request has no effect.
  if (engine::Game* game = scene().service<engine::Game>()) game->quit();
}

}  // namespace menu

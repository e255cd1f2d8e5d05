// Drone_controleNew's windows in flight: HUD telemetry, pause, not enough coins, options, leaving the level.
#include "drone/Drone_controleNew.h"
#include "drone/rules/Telemetry.h"
#include "engine/app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/Store.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WidgetBuilder.h"
#include "foundation/FlightOptions.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"

namespace drone {

using foundation::Receiver;
using foundation::Scope;

namespace {

// Looked up by name on each message, so a level may hold some, all or none of them.
constexpr const char* kOpponents[] = {"Drone_Bot_3", "Drone_Bot_4", "Drone_Bot_6"};
constexpr glm::vec4 kGood{0.3f, 0.95f, 0.4f, 1.0f};
constexpr glm::vec4 kBad{1.0f, 0.3f, 0.25f, 1.0f};
// Seconds that Loadinglevel leaves between the fade message and the scene request.
constexpr double kLoadDelay = 2.0;

void tellOpponents(engine::Scene& scene, engine::OperationName message) {
  for (const char* name : kOpponents)
    if (engine::GameObject* opponent = scene.find(name))
      foundation::send(*opponent, message, {}, Scope::Broadcast, Receiver::Required);
}

void show(const engine::ObjectHandle& window, bool shown) { engine::showWindow(window.get(), shown); }

// An empty handle, or an object without a UiText, is skipped, so a scene may leave out any of the
// readouts. Text and colour come from the same readout and change together.
void showReadout(const engine::ObjectHandle& text, const TelemetryReadout& readout) {
  engine::GameObject* object = text.get();
  engine::UiText* label = object ? object->getComponent<engine::UiText>() : nullptr;
  if (!label) return;
  label->setText(readout.text);
  label->color = readout.good ? kGood : kBad;
}

}  // namespace

void Drone_controleNew::describeWindows(engine::ClassBuilder<Drone_controleNew>& c) {
  using D = Drone_controleNew;
  c.field("GuiHud", &D::GuiHud).field("GuiResumeBtn", &D::GuiResumeBtn).field("GuiNotCoinsBtn", &D::GuiNotCoinsBtn);
  c.field("GuiMenuButton", &D::GuiMenuButton).field("GUI_WIND_SPD", &D::GUI_WIND_SPD);
  c.field("GUI_BATTARY_INDIC", &D::GUI_BATTARY_INDIC).field("GUI_Pult_Dist", &D::GUI_Pult_Dist);
  c.field("mySliderQlty", &D::mySliderQlty).field("qualityText", &D::qualityText).field("onoff", &D::onoff);
  c.field("objAds", &D::objAds).field("GuiOptions", &D::GuiOptions);
  c.op("UpdateTelemetry", &D::UpdateTelemetry).op("GetQuality", &D::GetQuality).op("ChangeQuality", &D::ChangeQuality);
  c.op("OnOff", &D::OnOff).op("SaveOptions", &D::SaveOptions).op("Restartlevel", &D::Restartlevel);
  c.op("getOptions", &D::getOptions).op("HideFlightOptions", &D::HideFlightOptions);
  c.op("Loadinglevel", &D::Loadinglevel).op("viewAds", &D::viewAds).op("ViewFirstFocus", &D::ViewFirstFocus);
}

// The flag is set even when there is no menu button. Where there is one, it stays locked for as
// long as a window is open.
void Drone_controleNew::ViewMenus(bool open) {
  ifViewAnithingUI = open;
  if (engine::GameObject* menuButton = GuiMenuButton.get())
    if (auto* clickable = menuButton->getComponent<engine::UiButton>()) clickable->interactable = !open;
}

void Drone_controleNew::ViewFirstFocus(engine::ObjectHandle control) { engine::UiFocus::of(scene()).select(control.get()); }

// Without a pause window nothing happens at all; otherwise the clock would stop with no resume
// button on screen.
void Drone_controleNew::ViewPauseMenu() {
  if (!GuiPause) return;
  tellOpponents(scene(), "SetVolumeOff");
  show(GuiHud, false);
  show(GuiPause, true);
  ChangeActive(false);
  if (engine::Rigidbody* rb = body()) rb->sleep();
  ViewMenus(true);
  ViewFirstFocus(GuiResumeBtn);
  // Set straight on the clock, so pTimeScale keeps the value last given to TimeScale().
  scene().clock().setTimeScale(0.0f);
}

// Does not check that the pause is open: a call at any other time still activates the drone and
// sets the clock to 1.
void Drone_controleNew::HidePauseMenu() {
  show(GuiHud, true);
  show(GuiPause, false);
  ChangeActive(true);
  scene().clock().setTimeScale(1.0f);
  ViewMenus(false);
  tellOpponents(scene(), "SetVolumeOn");
}

void Drone_controleNew::getOptions() {
  if (!GuiOptions) return;
  GetTilt();
  GetYaw();
  GetExpertMode();
  GetQuality();
  show(GuiHud, false);
  show(GuiOptions, true);
  ViewMenus(true);
}

void Drone_controleNew::HideFlightOptions() {
  show(GuiOptions, false);
  show(GuiHud, true);
  ViewMenus(false);
}

// StartDrone calls this when pMyScore is 0 or less. With no such window it returns before touching
// the clock, and the flight goes on. Unlike the pause, it leaves the opponents' sound and the
// body's sleep state alone.
void Drone_controleNew::ViewNotCoinsMenu() {
  if (!GuiNotCoins) return;
  playOwnSound(pSounNotCoins);
  ChangeActive(false);
  scene().clock().setTimeScale(0.0f);
  show(GuiHud, false);
  show(GuiNotCoins, true);
  ViewMenus(true);
  ViewFirstFocus(GuiNotCoinsBtn);
}

void Drone_controleNew::HideNotCoinsMenu() {
  scene().clock().setTimeScale(1.0f);
  ChangeActive(true);
  ViewMenus(false);
  show(GuiHud, true);
  show(GuiNotCoins, false);
}

// hitPoints doubles as the battery charge shown here; StartDrone sets it to 100.
void Drone_controleNew::UpdateTelemetry() {
  showReadout(GUI_WIND_SPD, windReadout(pWind, pWindStena));
  showReadout(GUI_BATTARY_INDIC, batteryReadout(hitPoints));
  showReadout(GUI_Pult_Dist, distanceReadout(toPultDist));
}

// With no store the slider reads 0, and ChangeQuality then applies whatever choice belongs to 0.
void Drone_controleNew::GetQuality() {
  mySliderQlty = static_cast<float>(storedInt(foundation::kQualityImg));
  ChangeQuality();
}

// Level, fog and caption come from one choice, so they stay in step. A slider value without a
// choice leaves all three as they were.
void Drone_controleNew::ChangeQuality() {
  const foundation::QualityChoice* choice = foundation::qualityChoice(mySliderQlty);
  if (!choice) return;
  engine::qualitySettings(scene()).setLevel(choice->level);
  engine::RenderSettings::of(scene()).fog = choice->fog;
  qualityText = choice->caption;
}

// Every caster found is set from the flag instead of flipping its own state, so they all end up
// alike.
void Drone_controleNew::OnOff() {
  onoff = !onoff;
  scene().log().info(std::string("tree shadows ") + (onoff ? "on" : "off"));
  for (engine::GameObject* casters : scene().findAllNamed("TreeShadowCasters")) casters->setActive(onoff);
}

// The values are matched by position, so their order must follow the members of the type
// saveFlightOptions takes. Without a store nothing is saved.
void Drone_controleNew::SaveOptions() {
  if (engine::Store* s = store())
    foundation::saveFlightOptions(*s, {MaxAngel, MaxAngelRoll, SpeedYaw, ifGameInput, mySliderDirect, mySliderLefthand,
                                       mySliderExpertmode, mySliderQlty});
}

// Without a Game service there is no index to reload, so not even the fade begins.
void Drone_controleNew::Restartlevel() {
  if (const engine::Game* game = scene().service<engine::Game>()) startSequence(Loadinglevel(game->sceneIndex()));
}

// The clock goes back to 1 first, because the pause and coin windows leave it at 0. The drone
// stays active through the fade and is switched off just before the scene is requested.
engine::Sequence Drone_controleNew::Loadinglevel(int level) {
  scene().clock().setTimeScale(1.0f);
  foundation::sendTo(scene(), "0Scene_manager", "OnFadeIN", {}, Scope::Broadcast, Receiver::Required);
  co_await engine::wait(kLoadDelay);
  ChangeActive(false);
  if (engine::Game* game = scene().service<engine::Game>()) game->requestScene(level);
}

// A missing store reads as 0, which hides the object.
void Drone_controleNew::viewAds() {
  if (engine::GameObject* ads = objAds.get()) ads->setActive(storedInt(foundation::kViewAdsPref) != 0);
}

}  // namespace drone

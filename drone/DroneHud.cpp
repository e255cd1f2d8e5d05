// DroneHud: the screens in flight built in code (HUD, pause window, options panel, not-enough-coins window).
#include "drone/DroneHud.h"

#include "drone/Drone_controleNew.h"
#include "drone/rules/StickLayout.h"
#include "engine/app/Game.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/WidgetBuilder.h"

namespace drone {

using engine::Box;
namespace look = engine::look;

namespace {

constexpr const char* kKeyHelp = "W/S throttle   A/D yaw   arrows pitch and roll   C camera   P pause";

engine::GameObject& plate(engine::Scene& scene, engine::GameObject& parent, const std::string& name, Box box) {
  engine::GameObject& object = engine::uiObject(scene, &parent, name, box);
  auto& image = object.addComponent<engine::UiImage>();
  image.color = look::kPlate;
  // A plate is only a backdrop, so it must not catch pointer presses meant for controls beneath
  // it.
  image.raycastTarget = false;
  return object;
}

}  // namespace

void DroneHud::describe(engine::ClassBuilder<DroneHud>& c) {
  c.field("touchButtons", &DroneHud::touchButtons).field("onFlightOptionsClosed", &DroneHud::onFlightOptionsClosed);
  c.op("ShowOptions", &DroneHud::ShowOptions).op("CloseOptions", &DroneHud::CloseOptions);
}

// Resolved through the handle on every call instead of keeping a pointer, because the drone object
// may go away while the widgets still exist. The result can be null, and callers must check it.
Drone_controleNew* DroneHud::drone() const {
  engine::GameObject* object = m_drone.get();
  return object ? object->getComponent<Drone_controleNew>() : nullptr;
}

void DroneHud::onAwake() {
  m_drone = scene().find("Drone");
  Drone_controleNew* d = drone();
  // Without a drone no screen is built, and onFrame also returns early, so the remaining members
  // stay empty.
  if (!d) return;
  // Added only when the object has none yet, so one navigator serves all the windows.
  if (!gameObject().getComponent<engine::UiNavigator>()) gameObject().addComponent<engine::UiNavigator>();
  buildHud(*d);
  buildPause(*d);
  buildOptions();
  buildNotCoins(*d);
}

void DroneHud::buildHud(Drone_controleNew& d) {
  engine::Scene& s = scene();
  engine::GameObject& hud = engine::uiObject(s, &gameObject(), "GuiHud", {0, 0, 1280, 720});
  d.GuiHud = &hud;
  engine::GameObject& telemetry = plate(s, hud, "Telemetry", {20, 20, 230, 112});
  m_telemetry = &telemetry;
  const char* names[] = {"Wind", "Battery", "Range"};
  // Paired with names by index, so both arrays must keep the same order and length.
  engine::ObjectHandle* values[] = {&d.GUI_WIND_SPD, &d.GUI_BATTARY_INDIC, &d.GUI_Pult_Dist};
  for (int i = 0; i < 3; ++i) {
    // The rows start at 8, 41 and 74. The last ends at 104, inside the plate's height of 112, so a
    // fourth row needs a taller plate.
    const float y = 8.0f + 33.0f * static_cast<float>(i);
    engine::label(s, telemetry, std::string("Telemetry - ") + names[i], {14, y, 100, 30}, names[i], look::kButton).color =
        look::kDim;
    *values[i] = &engine::label(s, telemetry, std::string("GUI - ") + names[i], {110, y, 110, 30}, "", look::kButton,
                                engine::UiAlignment::Right)
                      .gameObject();
  }
  d.GUI_Score = &engine::label(s, hud, "GUI_Score", {390, 24, 500, 40}, "", 16, engine::UiAlignment::Top).gameObject();
  m_coins = &engine::label(s, hud, "Coins", {960, 84, 300, 30}, "", look::kButton, engine::UiAlignment::Right);
  d.GuiMenuButton = &engine::button(s, hud, "GuiMenuButton", {1180, 20, 80, 52}, "II", [this] {
                       if (Drone_controleNew* dr = drone()) dr->ViewPauseMenu();
                     }).gameObject();
  engine::GameObject& help = plate(s, hud, "Key_Help", {20, 676, 760, 30});
  engine::label(s, help, "Key_Help_Text", {12, 0, 740, 30}, kKeyHelp, look::kBody).color = look::kDim;
  m_keyHelp = &help;
}

void DroneHud::buildPause(Drone_controleNew& d) {
  engine::Scene& s = scene();
  engine::GameObject& w = engine::window(s, &gameObject(), "GuiPause", {460, 130, 360, 460});
  d.GuiPause = &w;
  engine::label(s, w, "Pause_Title", {0, 14, 360, 48}, "Paused", look::kTitle, engine::UiAlignment::Top);
  struct Entry {
    const char* name;
    const char* text;
    std::function<void()> action;
  };
  const Entry entries[] = {
      {"Button - Resume", "Resume", [this] { if (auto* dr = drone()) dr->HidePauseMenu(); }},
      {"Button - Options", "Options", [this] { ShowOptions(true); }},
      {"Button - Restart", "Restart", [this] {
         if (auto* dr = drone()) {
           dr->HidePauseMenu();
           dr->Restartlevel();
         }
       }},
      {"Button - Main menu", "Main menu", [this] {
         if (auto* dr = drone()) {
           dr->HidePauseMenu();
           // The loading sequence is started on the drone, so it runs there and not on this HUD
           // object.
           dr->startSequence(dr->Loadinglevel(0));
         }
       }},
      {"Button - Quit", "Quit", [this] {
         if (auto* game = scene().service<engine::Game>()) game->quit();
       }},
  };
  // Five buttons start at 76, 148, 220, 292 and 364. The last ends at 420, inside the window's
  // 460.
  float y = 76;
  for (const Entry& e : entries) {
    engine::UiButton& b = engine::button(s, w, e.name, {40, y, 280, 56}, e.text, e.action);
    // True for the first entry only. Its button takes the focus when the options panel closes, so
    // changing the order of the entries changes which button that is.
    if (y == 76) d.GuiResumeBtn = &b.gameObject();
    y += 72;
  }
}

void DroneHud::buildOptions() {
  engine::Scene& s = scene();
  engine::GameObject& w = engine::window(s, &gameObject(), "GuiOptions", {390, 100, 500, 520});
  m_options = &w;
  if (Drone_controleNew* d = drone()) d->GuiOptions = &w;
  engine::label(s, w, "Options_Title", {24, 12, 400, 44}, "Options", look::kTitle);
  struct Row {
    const char* name;
    float min, max;
    float Drone_controleNew::*value;
    void (Drone_controleNew::*change)();
    std::string Drone_controleNew::*text;
  };
  const Row rows[] = {
      {"Pitch", 10, 60, &Drone_controleNew::mySliderTilt, &Drone_controleNew::ChangeTilt, &Drone_controleNew::TiltText},
      {"Roll", 10, 60, &Drone_controleNew::mySliderRoll, &Drone_controleNew::ChangeTilt, &Drone_controleNew::RollText},
      {"Yaw", 10, 100, &Drone_controleNew::mySliderYaw, &Drone_controleNew::ChangeYaw, &Drone_controleNew::YawText},
      {"Expert", 0, 1, &Drone_controleNew::mySliderExpertmode, &Drone_controleNew::ChangeExpertMode,
       &Drone_controleNew::ExpertText},
      {"Quality", 1, 3, &Drone_controleNew::mySliderQlty, &Drone_controleNew::ChangeQuality,
       &Drone_controleNew::qualityText},
  };
  float y = 70;
  for (const Row& row : rows) {
    engine::UiText& caption = engine::label(s, w, std::string("Option - ") + row.name, {24, y, 220, 40}, "", look::kButton);
    const Row r = row;
    engine::UiSlider& widget = engine::slider(s, w, std::string("Option Slider - ") + row.name, {250, y + 8, 220, 26},
                                              row.min, row.max, true, [this, r](float value) {
                                                if (auto* dr = drone()) {
                                                  dr->*r.value = value;
                                                  (dr->*r.change)();
                                                }
                                              });
    m_rows.push_back({&widget.gameObject(), &caption.gameObject(), row.value, row.text});
    y += 56;
  }
  engine::button(s, w, "Button - Save Options", {24, y + 16, 210, 52}, "Save", [this] {
    if (auto* dr = drone()) dr->SaveOptions();
    CloseOptions();
  });
  engine::button(s, w, "Button - Options Back", {260, y + 16, 210, 52}, "Back", [this] { CloseOptions(); });
}

// Only builds the window and hands it and its OK button to the drone. Nothing in this class opens
// it.
void DroneHud::buildNotCoins(Drone_controleNew& d) {
  engine::Scene& s = scene();
  engine::GameObject& w = engine::window(s, &gameObject(), "GuiNotCoins", {340, 220, 600, 260});
  d.GuiNotCoins = &w;
  engine::label(s, w, "NotCoins_Title", {24, 14, 552, 44}, "Not enough coins", look::kTitle);
  engine::label(s, w, "NotCoins_Text", {24, 66, 552, 100},
                "Your drone flies damaged until you earn coins.\nFly through bonus boxes and win races to earn them.",
                look::kButton, engine::UiAlignment::TopLeft);
  d.GuiNotCoinsBtn = &engine::button(s, w, "Button - NotCoins OK", {200, 186, 200, 52}, "OK", [this] {
                        if (auto* dr = drone()) dr->HideNotCoinsMenu();
                      }).gameObject();
}

void DroneHud::ShowOptions(bool shown) {
  Drone_controleNew* d = drone();
  if (!d) return;
  if (shown) {
    d->GetTilt();
    d->GetYaw();
    d->GetExpertMode();
    d->GetQuality();
  }
  m_optionsFromPause = shown;
  engine::showWindow(d->GuiPause.get(), !shown);
  engine::showWindow(m_options.get(), shown);
  if (!shown) d->ViewFirstFocus(d->GuiResumeBtn);
  else if (!m_rows.empty()) d->ViewFirstFocus(m_rows.front().slider);
}

void DroneHud::CloseOptions() {
  if (m_optionsFromPause) return ShowOptions(false);
  if (Drone_controleNew* d = drone()) d->HideFlightOptions();
  engine::callBindings(onFlightOptionsClosed, std::monostate{}, gameObject().name() + " onFlightOptionsClosed", scene().log());
}

// Copies the drone's values into the widgets each frame, so a change made elsewhere also shows up
// in the panel.
void DroneHud::syncOptions(Drone_controleNew& d) {
  for (const OptionRow& row : m_rows) {
    // The handle is tested before it is followed, since the widget may have been destroyed.
    // Setting the value without a notification keeps this refresh from calling the change methods
    // every frame.
    if (auto* widget = row.slider.get() ? row.slider->getComponent<engine::UiSlider>() : nullptr)
      widget->setValueWithoutNotify(d.*row.value);
    if (auto* caption = row.caption.get() ? row.caption->getComponent<engine::UiText>() : nullptr)
      caption->setText(d.*row.text);
  }
}

void DroneHud::desktopKeys(Drone_controleNew& d) {
  const engine::InputState* input = scene().service<engine::InputState>();
  if (!input) return;
  const bool ownKeys = d.inputMode() == InputMode::Touch || d.inputMode() == InputMode::Keyboard;
  const bool escape = input->keyDown("escape");
  const bool pause = escape || (ownKeys && input->keyDown("p"));
  if (engine::isShown(m_options.get())) {
    if (escape) CloseOptions();
  } else if (engine::isShown(d.GuiPause.get())) {
    if (pause) d.HidePauseMenu();
  } else if (!d.ifViewAnithingUI && !d.pDead) {
    if (pause) d.ViewPauseMenu();
    // The camera input as well as the key: the touch camera button presses it. The gamepad
    // modes read it themselves, so each mode has one receiver and one press is one change.
    else if (ownKeys && (input->keyDown("c") || input->buttonDown("CamChange"))) d.CameraSelect(false);
  }
}

void DroneHud::onFrame() {
  Drone_controleNew* d = drone();
  if (!d) return;
  desktopKeys(*d);
  if (engine::GameObject* telemetry = m_telemetry.get()) telemetry->setActive(d->pCurrentSelTELProgress == 1);
  if (engine::GameObject* help = m_keyHelp.get()) help->setActive(d->inputMode() == InputMode::Keyboard);
  if (engine::GameObject* buttons = touchButtons.get()) buttons->setActive(d->pActive && d->inputMode() == InputMode::Touch);
  if (m_coins) m_coins->setText("Coins " + std::to_string(d->pMyScore));
  syncOptions(*d);
}

}  // namespace drone

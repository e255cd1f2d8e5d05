// The options panel and the controller mapping of the main menu: each setting's loader and
// changer, the input sources' presets, saving, and capturing axes and buttons.
#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/Store.h"
#include "foundation/ControllerCapture.h"
#include "foundation/FlightOptions.h"
#include "foundation/StoreKeys.h"
#include "menu/Menu_script_root.h"

namespace menu {

namespace {

constexpr glm::vec4 kRed{1.0f, 0.25f, 0.2f, 1.0f};
constexpr glm::vec4 kCyan{0.3f, 0.9f, 1.0f, 1.0f};

// A two-valued slider: 1 and 0 set `flag` to `whenOne` and its opposite with their labels; any
// other value changes nothing.
void applySwitch(float slider, bool whenOne, const char* labelOne, const char* labelZero, bool& flag,
                 std::string& label) {
  // The cast drops the fraction, so 0.9 counts as 0 and 1.7 as 1, while 2 matches neither branch
  // and leaves flag and label alone.
  const int value = static_cast<int>(slider);
  if (value == 1) {
    flag = whenOne;
    label = labelOne;
  } else if (value == 0) {
    flag = !whenOne;
    label = labelZero;
  }
}

// One row per input source: its caption, which of the related controls it enables, and the pitch
// limit it presets. ChangeInput copies a row into the menu's fields.
struct InputSource {
  const char* label;
  bool controllerType, mappingButton, stickMode;
  float pitch;
};
// The row index is the value kept in ifGameInput and passed on for saving, so reordering rows
// would change what a stored choice means. The range check in ChangeInput must grow with the
// table.
constexpr InputSource kInputSources[] = {
    {"Input - Touch Screen", false, false, true, 31.0f},
    {"Input - Gamepad Default", true, false, true, 36.0f},
    {"Input - Custom Mapped Setup", false, true, false, 45.0f},
    {"Input - Keyboard", false, false, true, 31.0f},
};

// The mapped functions: their store keys, the assignment and the label that shows it.
struct Mapped {
  const char* function;
  std::string_view key;
  std::string Menu_script_root::*assignment;
  std::string Menu_script_root::*label;
  std::string_view invertKey;
  bool Menu_script_root::*invert;
  glm::vec4 Menu_script_root::*labelColor;
};
using M = Menu_script_root;
const Mapped kAxes[] = {
    {"Throttle", foundation::kMappedThrottlePref, &M::inputMapped_Throttle, &M::inputThrottle,
     foundation::kMappedThrottleInvertPref, &M::InvertInputThrottle, &M::inputThrottleColor},
    {"Yaw", foundation::kMappedYawPref, &M::inputMapped_Yaw, &M::inputYaw, foundation::kMappedYawInvertPref,
     &M::InvertInputYaw, &M::inputYawColor},
    {"Pitch", foundation::kMappedPitchPref, &M::inputMapped_Pitch, &M::inputPitch, foundation::kMappedPitchInvertPref,
     &M::InvertInputPitch, &M::inputPitchColor},
    {"Roll", foundation::kMappedRollPref, &M::inputMapped_Roll, &M::inputRoll, foundation::kMappedRollInvertPref,
     &M::InvertInputRoll, &M::inputRollColor},
};
const Mapped kButtons[] = {
    {"Camera", foundation::kMappedCameraPref, &M::inputMapped_Camera, &M::inputCamera, {}, nullptr, &M::inputCameraColor},
    {"Pause", foundation::kMappedPausePref, &M::inputMapped_Pause, &M::inputPause, {}, nullptr, &M::inputPauseColor},
};

template <std::size_t N>
const Mapped* findMapped(const Mapped (&table)[N], std::string_view function) {
  // Compares the text, not the pointers, and is case-sensitive. An unknown name gives null, which
  // callers use to tell axes from buttons.
  for (const Mapped& m : table)
    if (function == m.function) return &m;
  return nullptr;
}

}  // namespace

// Loads by setting the slider and then running its changer, so a stored value and a moved slider
// take the same path. Without a store the slider becomes 0.
void Menu_script_root::GetQuality() {
  mySliderQlty = static_cast<float>(store() ? store()->getInt(foundation::kQualityImg) : 0);
  ChangeQuality();
}

void Menu_script_root::ChangeQuality() {
  const foundation::QualityChoice* choice = foundation::qualityChoice(mySliderQlty);
  // A slider value with no matching choice leaves level, fog and caption as they were.
  if (!choice) return;
  engine::qualitySettings(scene()).setLevel(choice->level);
  engine::RenderSettings::of(scene()).fog = choice->fog;
  qualityText = choice->caption;
}

void Menu_script_root::GetInput() {
  mySliderInput = static_cast<float>(store() ? store()->getInt(foundation::kIsGameInputPref) : 0);
  ChangeInput();
}

void Menu_script_root::ChangeInput() {
  const int value = static_cast<int>(mySliderInput);
  // Checked before the table is indexed. The cast has already dropped fractions, so 3.9 is
  // accepted as row 3 and -0.5 as row 0.
  if (value < 0 || value > 3) return;
  const InputSource& source = kInputSources[value];
  ifGameInput = value;
  inputText = source.label;
  mySliderDirectEnabled = source.controllerType;
  myMappedButtonEnabled = source.mappingButton;
  mySliderLefthandEnabled = source.stickMode;
  // Picking a source replaces the pitch limit but not the roll limit; choosing row 1 gives "Pitch
  // Max 36". ChangeTilt then refreshes both values and captions.
  mySliderTilt = source.pitch;
  ChangeTilt();
}

void Menu_script_root::GetDirect() {
  mySliderDirect = static_cast<float>(store() ? store()->getInt(foundation::kIsXInputModePref) : 0);
  ChangeDirect();
}

void Menu_script_root::ChangeDirect() { applySwitch(mySliderDirect, false, "Xbox Input", "Direct Input", ifXinput, DirectText); }

void Menu_script_root::GetLefthend() {
  mySliderLefthand = static_cast<float>(store() ? store()->getInt(foundation::kIsLeftHandedModePref) : 0);
  ChangeLefthend();
}

void Menu_script_root::ChangeLefthend() {
  applySwitch(mySliderLefthand, true, "Mode 2", "Mode 1", LeftHandedMode, lefthandText);
}

void Menu_script_root::GetExpertMode() {
  mySliderExpertmode = static_cast<float>(store() ? store()->getInt(foundation::kIsExpertModePref) : 0);
  ChangeExpertMode();
}

// Changes only the caption and its colour; the mode itself stays in the slider, from where
// SaveOptions takes it.
void Menu_script_root::ChangeExpertMode() {
  const int value = static_cast<int>(mySliderExpertmode);
  if (value == 1) {
    ExpertText = "Game Mode - Expert";
    ExpertTextColor = kRed;
  } else if (value == 0) {
    ExpertText = "Game Mode - Novice";
    ExpertTextColor = kCyan;
  }
}

void Menu_script_root::GetTilt() {
  // Without a store both sliders keep their present values instead of falling to 0, and the
  // captions are still refreshed.
  if (engine::Store* s = store()) {
    mySliderTilt = static_cast<float>(s->getInt(foundation::kMaxAnglePref));
    mySliderRoll = static_cast<float>(s->getInt(foundation::kMaxAnglePrefRoll));
  }
  ChangeTilt();
}

void Menu_script_root::ChangeTilt() {
  // Limits are whole degrees or units: a slider at 36.7 gives 36 in both the value and the
  // caption.
  MaxAngle = static_cast<int>(mySliderTilt);
  MaxAngelRoll = static_cast<int>(mySliderRoll);
  TiltText = "Pitch Max " + std::to_string(MaxAngle);
  RollText = "Roll Max " + std::to_string(MaxAngelRoll);
}

void Menu_script_root::GetYaw() {
  mySliderYaw = store() ? store()->getFloat(foundation::kMaxSpeedYavPref) : 0.0f;
  ChangeYaw();
}

void Menu_script_root::ChangeYaw() {
  SpeedYaw = mySliderYaw;
  char shown[32];
  // With %g the caption stays short: 2.0 shows as "2" and 1.5 as "1.5", where std::to_string would
  // add zeros up to six decimals.
  std::snprintf(shown, sizeof shown, "%g", static_cast<double>(SpeedYaw));
  YawText = std::string("Yaw Speed ") + shown;
}

void Menu_script_root::SaveOptions() {
  // The values are passed by position, so their order must follow the options type. Some are the
  // applied values and some the raw sliders; nothing is written without a store.
  if (engine::Store* s = store())
    foundation::saveFlightOptions(*s, {MaxAngle, MaxAngelRoll, SpeedYaw, ifGameInput, mySliderDirect, mySliderLefthand,
                                       mySliderExpertmode, mySliderQlty});
}

void Menu_script_root::GetMapping() {
  engine::Store* s = store();
  if (!s) return;
  for (const Mapped& m : kAxes) {
    this->*m.assignment = s->getString(m.key);
    // Only a stored 1 means inverted, matching the 1 or 0 that SetInvertAxis writes.
    this->*m.invert = s->getInt(m.invertKey) == 1;
  }
  for (const Mapped& m : kButtons) this->*m.assignment = s->getString(m.key);
}

void Menu_script_root::ViewCalibrate() {
  // Cleared first because the names are appended; opening the panel twice would otherwise list
  // each controller twice.
  joysticks.clear();
  if (const auto* input = scene().service<engine::InputState>())
    for (const std::string& name : input->controllerNames()) joysticks += name;
  inputAlertInput.clear();
  // The labels start from the current assignments, so they show what GetMapping loaded or a later
  // capture changed.
  for (const Mapped& m : kAxes) this->*m.label = this->*m.assignment;
  for (const Mapped& m : kButtons) this->*m.label = this->*m.assignment;
}

// Arms the capture: onFrame then calls ListenInput each frame until an axis or button is saved.
// "Throttle" prompts "Pls input Throttle Axis", "Pause" prompts "Pls input Pause Button".
void Menu_script_root::ChangeListenAxis(std::string function) {
  ifListen = true;
  currentAxis = function;
  inputAlertInput = "Pls input " + function + (findMapped(kButtons, function) ? " Button" : " Axis");
}

void Menu_script_root::ListenInput() {
  const engine::InputState* input = scene().service<engine::InputState>();
  if (!input) return;
  const foundation::CaptureStep step = foundation::captureStep(*input, "AXISES ", "BUTTONS ");
  // Each axis in the step is saved in turn under the same currentAxis, so if two arrive in one
  // frame the last one stays.
  for (const std::string& axis : step.axes) SaveAxis(axis);
  inputTextAxis = step.axesText;
  for (const std::string& button : step.buttons) SaveButtons(button);
  buttonText = step.buttonsText;
}

void Menu_script_root::stopListening() {
  ifListen = false;
  inputAlertInput.clear();
}

void Menu_script_root::SaveAxis(std::string axis) {
  if (const Mapped* m = findMapped(kAxes, currentAxis)) {
    this->*m->label = axis;
    this->*m->labelColor = kCyan;
    this->*m->assignment = axis;
    if (engine::Store* s = store()) s->setString(m->key, axis);
    SoundPlay("BtnDeselect");
  } else {
    SoundPlay("Error");
  }
  stopListening();
}

void Menu_script_root::SaveButtons(std::string button) {
  if (const Mapped* m = findMapped(kButtons, currentAxis)) {
    this->*m->label = button;
    this->*m->labelColor = kCyan;
    this->*m->assignment = button;
    if (engine::Store* s = store()) s->setString(m->key, button);
    SoundPlay("BtnDeselect");
  } else {
    SoundPlay("Error");
  }
  stopListening();
}

void Menu_script_root::SetInvertAxis(std::string axis) {
  // The flag must already hold its new value, since this only stores it. Searching kAxes alone
  // also keeps button names away from their null invert pointer.
  if (const Mapped* m = findMapped(kAxes, axis))
    if (engine::Store* s = store()) s->setInt(m->invertKey, this->*m->invert ? 1 : 0);
}

}  // namespace menu

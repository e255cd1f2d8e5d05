/*
 * Translates SDL events into calls on InputState, keeping what is needed to merge several devices
 * into one player. handle() routes each event: keys and the wheel go straight through, the mouse
 * passes with its full button mask, and fingers get small reusable ids. Controllers and plain
 * joysticks are opened when SDL announces them and closed when it reports them gone. Each Device
 * remembers its own axes and buttons, and every change is recombined over m_devices before
 * InputState sees it, so one idle pad does not cancel another.
 */
#include "engine/input/SdlInputDevices.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

// Marks an entry of m_fingers whose id can be given out again.
constexpr SDL_FingerID kFreeSlot = std::numeric_limits<SDL_FingerID>::min();

// Lower case matches the key names InputState is asked for: SDL's "Left Shift" becomes "left
// shift". The lambda takes unsigned char because std::tolower is undefined for negative values.
std::string keyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

// The negative range is one larger: -32768 / 32767 falls just below -1 and is clamped.
float stick(std::int16_t value) { return std::max(static_cast<float>(value) / 32767.0f, -1.0f); }

/// SDL's button numbers as bits of InputState::setMouse (0 left, 1 right, 2 middle, ...).
std::uint32_t mouseBit(std::uint8_t sdlButton) {
  // SDL counts left 1, middle 2, right 3, so middle and right swap places here. The extra buttons
  // keep their order: SDL button 4 becomes bit 3.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1u;
    case SDL_BUTTON_RIGHT: return 2u;
    case SDL_BUTTON_MIDDLE: return 4u;
    default: return sdlButton <= InputState::kMouseButtonCount ? 1u << (sdlButton - 1) : 0u;
  }
}

/// Game-controller buttons to our numbers; -1 for the ones we leave out (guide, the d-pad, which
/// feeds axes 6 and 7).
int controllerButtonNumber(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return 6;
    case SDL_CONTROLLER_BUTTON_START: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
    // setButton() ignores -1, so these buttons need no check by the caller.
    default: return -1;
  }
}

}  // namespace

// A subsystem that fails to start leaves its flag false. The joystick count includes plain
// joysticks, not just mapped game controllers.
InputDevicePresence probeInputDevices() {
  InputDevicePresence presence;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) presence.controller = SDL_NumJoysticks() > 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) presence.touchScreen = SDL_GetNumTouchDevices() > 0;
  return presence;
}

SdlInputDevices::SdlInputDevices(InputState& input) : m_input(input) { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

// Each close() erases one device, which ends the loop, and the handles are closed before the
// subsystem they belong to is shut down.
SdlInputDevices::~SdlInputDevices() {
  while (!m_devices.empty()) close(m_devices.back().instance);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The pointer leads into m_devices, so it holds only until open() or close() changes the vector.
SdlInputDevices::Device* SdlInputDevices::find(SDL_JoystickID instance) {
  const auto it = std::find_if(m_devices.begin(), m_devices.end(), [&](const Device& d) { return d.instance == instance; });
  return it == m_devices.end() ? nullptr : &*it;
}

// `deviceIndex` is SDL's current position in its device list, which shifts as devices come and go;
// the instance id stays with a device, so that is what gets stored.
void SdlInputDevices::open(int deviceIndex) {
  if (find(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;  // already open (sent again at start-up)
  Device device;
  // Just one of the two handles is set. Which one decides whether handle() listens to the
  // controller events or the joystick events of this device.
  if (SDL_IsGameController(deviceIndex)) {
    device.controller = SDL_GameControllerOpen(deviceIndex);
    if (device.controller) device.instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device.controller));
  } else {
    device.joystick = SDL_JoystickOpen(deviceIndex);
    if (device.joystick) device.instance = SDL_JoystickInstanceID(device.joystick);
  }
  if (device.instance < 0) return;  // unplugged again before we got to it
  m_devices.push_back(device);
  publishNames();
}

void SdlInputDevices::close(SDL_JoystickID instance) {
  Device* device = find(instance);
  if (!device) return;
  // Release what it held first, so a pulled controller leaves no stuck axis or button.
  for (int n = 1; n <= InputState::kControllerAxisCount; ++n) setAxis(*device, n, 0.0f);
  // The device is still in m_devices here, as the merging in setAxis() and setButton() needs. A
  // button held on another pad as well stays held.
  for (int n = 0; n < InputState::kControllerButtonCount; ++n) setButton(*device, n, false);
  if (device->controller) SDL_GameControllerClose(device->controller);
  if (device->joystick) SDL_JoystickClose(device->joystick);
  // `device` no longer points to this device after the erase, so its handles are closed above.
  m_devices.erase(m_devices.begin() + (device - m_devices.data()));
  publishNames();
}

void SdlInputDevices::publishNames() {
  std::vector<std::string> names;
  for (const Device& d : m_devices) {
    const char* name = d.controller ? SDL_GameControllerName(d.controller) : SDL_JoystickName(d.joystick);
    // A device without a name keeps an empty entry, so positions in the list still match the
    // connection order.
    names.emplace_back(name ? name : "");
  }
  m_input.setControllerNames(std::move(names));
}

// The strongest deflection among all devices wins: -0.8 on one and 0.3 on another gives -0.8.
// `device` must be an element of m_devices for its new value to count.
void SdlInputDevices::setAxis(Device& device, int number, float value) {
  if (number < 1 || number > InputState::kControllerAxisCount) return;
  device.axes[number - 1] = value;
  float combined = 0.0f;
  for (const Device& d : m_devices)
    if (std::abs(d.axes[number - 1]) > std::abs(combined)) combined = d.axes[number - 1];
  m_input.setControllerAxis(number, combined);
}

// The button is released for the game only when no device holds it any more.
void SdlInputDevices::setButton(Device& device, int number, bool held) {
  if (number < 0 || number >= InputState::kControllerButtonCount) return;
  device.buttons[number] = held;
  const bool any = std::any_of(m_devices.begin(), m_devices.end(), [&](const Device& d) { return d.buttons[number]; });
  m_input.setControllerButton(number, any);
}

// Gives mapped controllers fixed axis numbers: 1 and 2 for the left stick, 4 and 5 for the right,
// 3, 9 and 10 for the triggers. Stick signs stay as SDL reports them, with positive Y downwards.
void SdlInputDevices::controllerAxis(Device& device, int sdlAxis, std::int16_t value) {
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX: setAxis(device, 1, stick(value)); break;
    case SDL_CONTROLLER_AXIS_LEFTY: setAxis(device, 2, stick(value)); break;
    case SDL_CONTROLLER_AXIS_RIGHTX: setAxis(device, 4, stick(value)); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: setAxis(device, 5, stick(value)); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
      const int side = sdlAxis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : 1;
      device.triggers[side] = std::max(stick(value), 0.0f);
      setAxis(device, 9 + side, device.triggers[side]);
      // Both triggers share axis 3, right positive: left at 1 and right at 0.5 gives -0.5. The
      // last value of each is kept because an event carries only one of them.
      setAxis(device, 3, device.triggers[1] - device.triggers[0]);
      break;
    }
    default: break;
  }
}

void SdlInputDevices::controllerButton(Device& device, int sdlButton, bool held) {
  // SDL numbers the four directions consecutively, so the difference indexes `dpad` directly;
  // other buttons fall outside 0..3.
  const int dpad = sdlButton - SDL_CONTROLLER_BUTTON_DPAD_UP;  // up, down, left, right
  if (dpad >= 0 && dpad < 4) {
    device.dpad[dpad] = held;
    // Opposite directions held together give 0. Right is +1 on axis 6 and up is +1 on axis 7.
    setAxis(device, 6, static_cast<float>(device.dpad[3]) - static_cast<float>(device.dpad[2]));
    setAxis(device, 7, static_cast<float>(device.dpad[0]) - static_cast<float>(device.dpad[1]));
    return;
  }
  setButton(device, controllerButtonNumber(sdlButton), held);
}

// SDL measures y down from the top, InputState up from the bottom: with a height of 720, y 100
// becomes 620.
glm::vec2 SdlInputDevices::flipped(float x, float y) const {
  return {x, static_cast<float>(m_input.screenSize().y) - y};
}

// setMouse() takes the complete button set, so plain movement has to pass the remembered mask or
// it would release held buttons.
void SdlInputDevices::mouse(glm::vec2 windowPosition) {
  m_input.setMouse(flipped(windowPosition.x, windowPosition.y), m_mouseButtons);
}

void SdlInputDevices::finger(const SDL_TouchFingerEvent& event) {
  auto slot = std::find(m_fingers.begin(), m_fingers.end(), event.fingerId);
  if (event.type == SDL_FINGERDOWN && slot == m_fingers.end()) {
    // The slot index is the touch id, so ids stay small: with fingers 0 and 1 down, lifting 0 lets
    // the next finger become 0 while 1 keeps its id. The list grows only when no slot is free.
    slot = std::find(m_fingers.begin(), m_fingers.end(), kFreeSlot);
    if (slot == m_fingers.end()) slot = m_fingers.insert(m_fingers.end(), kFreeSlot);
    *slot = event.fingerId;
  }
  if (slot == m_fingers.end()) return;  // moved or lifted without a press we saw
  const int id = static_cast<int>(slot - m_fingers.begin());
  const glm::ivec2 screen = m_input.screenSize();
  // Fingers come normalised to the window, top-left origin.
  const glm::vec2 position(event.x * static_cast<float>(screen.x), (1.0f - event.y) * static_cast<float>(screen.y));
  if (event.type == SDL_FINGERDOWN) {
    m_input.beginTouch(id, position);
  } else if (event.type == SDL_FINGERMOTION) {
    m_input.moveTouch(id, position);
  } else {
    m_input.endTouch(id, position);
    *slot = kFreeSlot;
  }
}

// True means the kind of event belongs to input, even if it changed nothing, such as a key repeat
// or an event of an unknown device.
bool SdlInputDevices::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL sends further key-down events while a key is held; these are not new presses.
      if (!event.key.repeat) m_input.setKey(keyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;  // SDL's copy of a finger
      mouse({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The finger events already report this touch, so counting it as a mouse button would
      // register it twice.
      if (event.button.which == SDL_TOUCH_MOUSEID) return false;
      if (event.type == SDL_MOUSEBUTTONDOWN)
        m_mouseButtons |= mouseBit(event.button.button);
      else
        m_mouseButtons &= ~mouseBit(event.button.button);
      // The mask is updated first, so the press reaches InputState together with the position
      // where it happened.
      mouse({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      return true;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
      // With flipped scrolling SDL reports the opposite sign; negating it keeps positive away from
      // the user.
      m_input.addMouseWheel(event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(event.tfinger);
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return false;
      m_input.setScreenSize(event.window.data1, event.window.data2);
      return true;
    case SDL_JOYDEVICEADDED:
      // `which` is a device index in this event but an instance id in the removal event below,
      // matching what open() and close() expect.
      open(event.jdevice.which);
      return true;
    case SDL_JOYDEVICEREMOVED:
      close(event.jdevice.which);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (Device* d = find(event.caxis.which); d && d->controller) controllerAxis(*d, event.caxis.axis, event.caxis.value);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Device* d = find(event.cbutton.which); d && d->controller)
        controllerButton(*d, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    // A game controller's joystick sends these too; only plain joysticks are read from them.
    case SDL_JOYAXISMOTION:
      // SDL counts joystick axes from 0 and InputState from 1. The joystick's own order is kept,
      // without the fixed layout of mapped controllers, and numbers beyond the range are dropped
      // by setAxis().
      if (Device* d = find(event.jaxis.which); d && d->joystick) setAxis(*d, event.jaxis.axis + 1, stick(event.jaxis.value));
      return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (Device* d = find(event.jbutton.which); d && d->joystick)
        setButton(*d, event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
      return true;
    default:
      return false;
  }
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/input/InputDevicePresence.h"
#include "engine/input/InputState.h"

namespace engine {

/// Turns SDL events into calls on an InputState: keys (lower-case SDL key names), the mouse
/// (its own events only; SDL's copies of touches are left out), the wheel, fingers, the window
/// size, and game controllers and joysticks with hot-plug. Controllers feed the numbering that
/// docs/input.md gives; several connected devices feed one set (the reading of largest
/// magnitude per axis, any device per button). Positions are flipped to a bottom-left origin.
class SdlInputDevices {
public:
  /// Starts SDL's game-controller subsystem; the devices present arrive as SDL_JOYDEVICEADDED
  /// events like any later hot-plug. `input` must outlive this object.
  explicit SdlInputDevices(InputState& input);
  ~SdlInputDevices();
  SdlInputDevices(const SdlInputDevices&) = delete;
  SdlInputDevices& operator=(const SdlInputDevices&) = delete;

  /// Feeds one event; true when it was an input event this used.
  bool handle(const SDL_Event& event);
  /// The number of controllers and joysticks open now.
  int deviceCount() const { return static_cast<int>(m_devices.size()); }

private:
  struct Device {
    SDL_JoystickID instance = -1;
    SDL_GameController* controller = nullptr;  // set for devices SDL knows as game controllers
    SDL_Joystick* joystick = nullptr;          // set for the others
    std::array<float, InputState::kControllerAxisCount> axes{};
    std::array<bool, InputState::kControllerButtonCount> buttons{};
    bool dpad[4] = {};  // up, down, left, right
    float triggers[2] = {};
  };

  void open(int deviceIndex);
  void close(SDL_JoystickID instance);
  Device* find(SDL_JoystickID instance);
  void publishNames();
  /// Sets one device's axis (1..28) or button (0..19) and feeds the combined value.
  void setAxis(Device& device, int number, float value);
  void setButton(Device& device, int number, bool held);
  void controllerAxis(Device& device, int sdlAxis, std::int16_t value);
  void controllerButton(Device& device, int sdlButton, bool held);
  void mouse(glm::vec2 windowPosition);
  void finger(const SDL_TouchFingerEvent& event);
  glm::vec2 flipped(float x, float y) const;

  InputState& m_input;
  std::vector<Device> m_devices;
  std::uint32_t m_mouseButtons = 0;
  std::vector<SDL_FingerID> m_fingers;  // a finger's touch id is its index here
};

/// Asks SDL whether a touch screen and a game controller are present. Starts SDL's video and
/// controller subsystems and leaves them running for the window that opens next; with no display
/// it reports neither.
InputDevicePresence probeInputDevices();

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputConfiguration.h"
#include "engine/input/InputObserver.h"
#include "engine/input/Touch.h"
#include "engine/scene/JsonFile.h"

namespace engine {

class Log;

/// Everything the player does, as behaviours read it: named virtual axes and buttons (from the
/// input configuration), raw keys, controller axes and buttons, touches, the mouse and the
/// screen size. Devices (SDL, the scenario runner's timeline, tests) feed it before a frame; the
/// main loop then calls update(frame seconds), runs the frame, and calls endFrame(). A press or
/// release is seen as "down"/"up" during the one frame after it happened.
///
/// Names that need no configuration: "Axis N" (N 1..28) reads controller axis N as fed;
/// "joystick button N" and "Button N" (N 0..19) read controller button N. A configured entry of
/// the same name takes precedence.
class InputState {
public:
  static constexpr int kControllerAxisCount = 28;
  static constexpr int kControllerButtonCount = 20;
  static constexpr int kMouseButtonCount = 5;
  /// The id of the touch that the left mouse button makes (see touchesWithMouse()).
  static constexpr int kMouseTouchId = -1;

  /// A named axis after easing, usually in [-1, 1]; 0 for a name nothing defines or sets.
  float axis(std::string_view name) const;
  /// The same axis without easing: buttons entries give -1, 0 or +1 at once.
  float axisRaw(std::string_view name) const;
  /// Sets a named axis directly (on-screen sticks, the scenario timeline); it is read alongside
  /// the configured entries of that name, the largest magnitude winning. Stays until set again.
  void setAxis(std::string_view name, float value);

  /// A named virtual button ("Fire1", "Pause", "Button 2"...): held, pressed this frame,
  /// released this frame. Held when set with setButton or when a positive source of a
  /// configured entry of that name is held.
  bool button(std::string_view name) const { return buttonPress(name).held; }
  bool buttonDown(std::string_view name) const { return buttonPress(name).down; }
  bool buttonUp(std::string_view name) const { return buttonPress(name).up; }
  void setButton(std::string_view name, bool held) { set(m_buttons, name, held); }

  /// A keyboard key by its lower-case SDL name ("space", "a", "left shift", "up", "escape"...).
  bool key(std::string_view name) const { return state(m_keys, name).held; }
  bool keyDown(std::string_view name) const { return state(m_keys, name).down; }
  bool keyUp(std::string_view name) const { return state(m_keys, name).up; }
  void setKey(std::string_view name, bool held);
  /// How often the key went down / up since this input state began: readers that do not look
  /// every frame compare counts instead of edges (see KeyWatch).
  std::uint32_t keyPresses(std::string_view name) const { return state(m_keys, name).presses; }
  std::uint32_t keyReleases(std::string_view name) const { return state(m_keys, name).releases; }

  /// Sets controller axis `number` (1..28) to `value` in [-1, 1]; other numbers are ignored.
  void setControllerAxis(int number, float value);
  /// Controller axis `number` (1..28) as fed; 0 for other numbers.
  float controllerAxis(int number) const;
  /// Sets controller button `number` (0..19); other numbers are ignored.
  void setControllerButton(int number, bool held);
  bool controllerButton(int number) const { return controllerPress(number).held; }
  bool controllerButtonDown(int number) const { return controllerPress(number).down; }
  bool controllerButtonUp(int number) const { return controllerPress(number).up; }
  /// The names of the connected controllers, in connection order.
  void setControllerNames(std::vector<std::string> names);
  const std::vector<std::string>& controllerNames() const { return m_controllerNames; }

  /// Replaces every touch of this frame.
  void setTouches(std::vector<Touch> touches) { m_touches = std::move(touches); }
  /// A finger went down (pixels, origin bottom-left); an existing touch of that id restarts.
  void beginTouch(int id, glm::vec2 position);
  /// A finger moved; unknown ids are ignored.
  void moveTouch(int id, glm::vec2 position);
  /// A finger lifted (or the system cancelled it); unknown ids are ignored.
  void endTouch(int id, glm::vec2 position, bool cancelled = false);
  /// The touches of this frame. endFrame() drops ended ones and makes the rest Stationary.
  const std::vector<Touch>& touches() const { return m_touches; }
  /// The touches plus, while the left mouse button is down or was released this frame, the
  /// mouse as a touch with id kMouseTouchId, so touch controls also work with a mouse.
  std::vector<Touch> touchesWithMouse() const;

  /// The pointer (pixels, origin bottom-left) and the held buttons (bit i = button i: 0 left,
  /// 1 right, 2 middle).
  void setMouse(glm::vec2 pixelPosition, std::uint32_t buttons);
  glm::vec2 mousePosition() const { return m_mousePosition; }
  /// Pixels the pointer moved between the last two update() calls.
  glm::vec2 mouseDelta() const { return m_mouseDelta; }
  bool mouseButton(int button) const { return mousePress(button).held; }
  bool mouseButtonDown(int button) const { return mousePress(button).down; }
  bool mouseButtonUp(int button) const { return mousePress(button).up; }
  /// Adds scroll-wheel notches (positive away from the user) for this frame.
  void addMouseWheel(float notches);
  float mouseWheel() const { return m_mouseWheel; }
  /// The drawable size in pixels (1280 x 720 until a device says otherwise).
  void setScreenSize(int width, int height);
  glm::ivec2 screenSize() const { return m_screenSize; }

  /// Tells `observer` (or nobody, with nullptr) of every device call from now on: keys,
  /// controller axes, buttons and names, touches, the mouse, the wheel and the screen size.
  void setObserver(InputObserver* observer) { m_observer = observer; }

  /// Reads the input configuration from a JSON file. On any fault logs one line (file and JSON
  /// pointer), keeps the previous configuration and returns false.
  bool loadConfiguration(const std::filesystem::path& file, Log& log);
  /// The same from JSON text; `fileName` names it in the log line.
  bool loadConfigurationText(std::string_view text, std::string_view fileName, Log& log);
  /// Replaces the configuration; eased values start again from 0.
  void setConfiguration(InputConfiguration configuration);
  const InputConfiguration& configuration() const { return m_configuration; }

  /// Advances the eased axes by one frame of `deltaTime` seconds and measures the mouse
  /// movement. Call once per frame after the devices fed it and before the scene steps.
  void update(float deltaTime);
  /// Ends a frame: presses and releases stop being "down"/"up", ended touches go, the rest
  /// become Stationary, the scroll wheel returns to 0.
  void endFrame();

private:
  bool useConfiguration(const JsonDocument& document, std::string_view fileName, Log& log);

  struct Press {
    bool held = false;
    bool down = false;
    bool up = false;
    std::uint32_t presses = 0;   // every press since the input state began
    std::uint32_t releases = 0;  // every release since the input state began
  };
  /// Looks up texts by std::string_view without building a std::string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  template <class T>
  using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
  using PressMap = NameMap<Press>;

  static const Press& state(const PressMap& map, std::string_view name);
  static void set(PressMap& map, std::string_view name, bool held);
  static void set(Press& press, bool held);
  const Press& controllerPress(int number) const;
  const Press& mousePress(int button) const;
  /// A button source of the configuration: a key name, "mouse N" or "joystick button N".
  Press source(std::string_view name) const;
  /// Held if any source is held, down if any went down, up if one went up and none is held.
  Press anyOf(const std::vector<std::string>& names) const;
  /// +1, -1 or 0: the direction that a buttons entry's held sources push towards.
  float target(const AxisBinding& binding) const;
  float entryValue(std::size_t index, bool raw) const;
  float read(std::string_view name, bool raw) const;
  /// A virtual button: what setButton set, together with its configured or built-in sources.
  Press buttonPress(std::string_view name) const;
  const std::vector<std::size_t>* entries(std::string_view name) const;
  Touch* findTouch(int id);

  InputConfiguration m_configuration;
  std::vector<float> m_eased;                       // one per configuration entry
  NameMap<std::vector<std::size_t>> m_entriesByName;  // configuration entries of each name
  NameMap<float> m_axes;
  PressMap m_buttons;
  PressMap m_keys;
  std::array<float, kControllerAxisCount> m_controllerAxes{};
  std::array<Press, kControllerButtonCount> m_controllerButtons{};
  std::vector<std::string> m_controllerNames;
  std::vector<Touch> m_touches;
  glm::vec2 m_mousePosition{0.0f};
  glm::vec2 m_mouseAtLastUpdate{0.0f};
  glm::vec2 m_mouseDelta{0.0f};
  bool m_mouseKnown = false;  // the first position fed is no movement
  std::array<Press, kMouseButtonCount> m_mouseButtons{};
  float m_mouseWheel = 0.0f;
  glm::ivec2 m_screenSize{1280, 720};
  InputObserver* m_observer = nullptr;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// The current values of the named virtual axes, virtual buttons and raw keys. Devices (or the
/// scenario runner's timeline) set them before a frame; behaviours read them during it. A press
/// or release is seen as "down"/"up" for the one frame after it happened.
class InputState {
public:
  /// A named axis, usually in [-1, 1]; 0 for a name never set.
  float axis(std::string_view name) const;
  void setAxis(std::string_view name, float value);

  /// A named virtual button ("Fire1", "Button 2"...): held, pressed this frame, released this frame.
  bool button(std::string_view name) const { return state(m_buttons, name).held; }
  bool buttonDown(std::string_view name) const { return state(m_buttons, name).down; }
  bool buttonUp(std::string_view name) const { return state(m_buttons, name).up; }
  void setButton(std::string_view name, bool held) { set(m_buttons, name, held); }

  /// A raw keyboard key by name ("space", "a", "left"...).
  bool key(std::string_view name) const { return state(m_keys, name).held; }
  bool keyDown(std::string_view name) const { return state(m_keys, name).down; }
  bool keyUp(std::string_view name) const { return state(m_keys, name).up; }
  void setKey(std::string_view name, bool held) { set(m_keys, name, held); }

  /// Ends a frame: presses and releases stop being "down"/"up".
  void endFrame();

private:
  struct Press {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  using PressMap = std::unordered_map<std::string, Press>;

  static const Press& state(const PressMap& map, std::string_view name);
  static void set(PressMap& map, std::string_view name, bool held);

  std::unordered_map<std::string, float> m_axes;
  PressMap m_buttons;
  PressMap m_keys;
};

}  // namespace engine

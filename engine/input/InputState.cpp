#include "engine/input/InputState.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The number N of a name "<prefix>N" with N in [first, last], or -1.
int numberAfter(std::string_view name, std::string_view prefix, int first, int last) {
  // The whole rest of the name must be the number: "Axis 12" gives 12, while "Axis 12x", "Axis "
  // and a number too large for int give -1. Leading zeros pass, so "Axis 07" is 7.
  if (!name.starts_with(prefix)) return -1;
  const std::string_view digits = name.substr(prefix.size());
  int n = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits[0] == '+') return -1;
  return n >= first && n <= last ? n : -1;
}

/// The controller button that a built-in button name stands for, or -1.
int builtInButton(std::string_view name) {
  const int last = InputState::kControllerButtonCount - 1;
  const int n = numberAfter(name, "joystick button ", 0, last);
  return n >= 0 ? n : numberAfter(name, "Button ", 0, last);
}

// Lands exactly on the goal once it is within one step, so eased values neither overshoot nor
// oscillate: with a step of 0.25, 0.5 goes to 0.75 towards 1, but 0.9 goes to 1.
float moveTowards(float value, float goal, float maxStep) {
  if (std::abs(goal - value) <= maxStep) return goal;
  return value + std::copysign(maxStep, goal - value);
}

/// Readings inside the dead zone give 0; the rest is stretched so the output still starts at 0
/// and reaches 1 at full deflection, without a jump at the edge of the zone.
float applyDeadZone(float value, float deadZone) {
  // With a zone of 0.2, a reading of -0.6 becomes -(0.6 - 0.2) / 0.8 = -0.5, and -1 stays -1.
  const float magnitude = std::abs(value);
  if (magnitude <= deadZone) return 0.0f;
  return std::copysign((magnitude - deadZone) / (1.0f - deadZone), value);
}

// The comparison is strict, so on equal magnitudes the earlier candidate stays: +1 followed by -1
// leaves +1.
void keepLarger(float& best, float candidate) {
  if (std::abs(candidate) > std::abs(best)) best = candidate;
}

}  // namespace

// Null means that no entry has this name, which is what lets callers fall back to the built-in
// names. The pointer is good until the next setConfiguration().
const std::vector<std::size_t>* InputState::entries(std::string_view name) const {
  const auto it = m_entriesByName.find(name);
  return it == m_entriesByName.end() ? nullptr : &it->second;
}

// Holding both directions cancels to 0, which update() treats like holding nothing.
float InputState::target(const AxisBinding& binding) const {
  return (anyOf(binding.positive).held ? 1.0f : 0.0f) - (anyOf(binding.negative).held ? 1.0f : 0.0f);
}

// `raw` matters only for Buttons entries, since the other sources have no easing to bypass.
float InputState::entryValue(std::size_t index, bool raw) const {
  const AxisBinding& b = m_configuration.axes[index];
  float value = 0.0f;
  switch (b.source) {
    case AxisSource::Buttons:
      value = raw ? target(b) : m_eased[index];
      // Eased values are cut off below the dead zone without the rescaling that controller axes
      // get.
      if (!raw && std::abs(value) < b.deadZone) value = 0.0f;
      break;
    case AxisSource::ControllerAxis:
      // The dead zone comes before the factor and the clamp after it: a reading of 0.6 with zone
      // 0.2 and sensitivity 3 gives 0.5, then 1.5, then 1.
      value = std::clamp(applyDeadZone(controllerAxis(b.axis), b.deadZone) * b.sensitivity, -1.0f, 1.0f);
      break;
    case AxisSource::Mouse:
      // Mouse values are not clamped and may go far beyond 1. X and Y use the movement measured by
      // the last update().
      value = b.sensitivity * (b.mouseAxis == MouseAxis::X   ? m_mouseDelta.x
                               : b.mouseAxis == MouseAxis::Y ? m_mouseDelta.y
                                                             : m_mouseWheel);
      break;
  }
  return b.invert ? -value : value;
}

// Any configured entry hides the built-in "Axis N" of the same name, even while the entry reads 0.
float InputState::read(std::string_view name, bool raw) const {
  float best = 0.0f;
  if (const auto* list = entries(name)) {
    for (std::size_t index : *list) keepLarger(best, entryValue(index, raw));
  } else if (const int n = numberAfter(name, "Axis ", 1, kControllerAxisCount); n > 0) {
    best = controllerAxis(n);
  }
  // The directly set value competes last, so setting 0 does not silence a configured entry, and a
  // tie goes to the entry.
  if (const auto it = m_axes.find(name); it != m_axes.end()) keepLarger(best, it->second);
  return best;
}

float InputState::axis(std::string_view name) const { return read(name, false); }
float InputState::axisRaw(std::string_view name) const { return read(name, true); }

void InputState::setAxis(std::string_view name, float value) {
  if (const auto it = m_axes.find(name); it != m_axes.end())
    it->second = value;
  else
    m_axes.emplace(std::string(name), value);
}

// Unknown names share one released Press, so a lookup never adds to the map.
const InputState::Press& InputState::state(const PressMap& map, std::string_view name) {
  static const Press kReleased;
  const auto it = map.find(name);
  return it == map.end() ? kReleased : it->second;
}

void InputState::set(Press& p, bool held) {
  // Repeating the current state makes no edge and no count, so devices may resend a held button as
  // often as they like.
  if (held == p.held) return;
  p.held = held;
  // Pressed and released before one frame saw it: both edges stay visible for that frame.
  if (held) {
    p.down = true;
    // The counters survive endFrame(), unlike the edges; KeyWatch relies on this to notice presses
    // from earlier frames.
    ++p.presses;
  } else {
    p.up = true;
    ++p.releases;
  }
}

void InputState::set(PressMap& map, std::string_view name, bool held) {
  auto it = map.find(name);
  if (it == map.end()) {
    if (!held) return;  // releasing what was never pressed changes nothing
    it = map.emplace(std::string(name), Press{}).first;
  }
  set(it->second, held);
}

const InputState::Press& InputState::controllerPress(int number) const {
  static const Press kReleased;
  return number >= 0 && number < kControllerButtonCount ? m_controllerButtons[number] : kReleased;
}

const InputState::Press& InputState::mousePress(int button) const {
  static const Press kReleased;
  return button >= 0 && button < kMouseButtonCount ? m_mouseButtons[button] : kReleased;
}

// Numbered names are tried before keys. One with a number out of range, such as "mouse 9", is
// looked up as a key name.
InputState::Press InputState::source(std::string_view name) const {
  if (const int n = numberAfter(name, "joystick button ", 0, kControllerButtonCount - 1); n >= 0)
    return controllerPress(n);
  if (const int n = numberAfter(name, "mouse ", 0, kMouseButtonCount - 1); n >= 0) return mousePress(n);
  return state(m_keys, name);
}

InputState::Press InputState::anyOf(const std::vector<std::string>& names) const {
  Press any;
  for (const std::string& name : names) {
    const Press p = source(name);
    any.held |= p.held;
    any.down |= p.down;
    any.up |= p.up;
  }
  // Moving from one source to another is no release: if one key goes up while a second is held,
  // the result is still held and `up` is false.
  any.up &= !any.held;
  return any;
}

// Merges the state set by name with that of the devices. Only `held`, `down` and `up` are merged;
// the counters are those of setButton() alone.
InputState::Press InputState::buttonPress(std::string_view name) const {
  Press p = state(m_buttons, name);
  Press device;
  if (const auto* list = entries(name)) {
    for (std::size_t index : *list) {
      // Only positive sources count, so pushing an axis towards -1 does not hold the button of
      // that name.
      const Press entry = anyOf(m_configuration.axes[index].positive);
      device.held |= entry.held;
      device.down |= entry.down;
      device.up |= entry.up;
    }
  } else if (const int n = builtInButton(name); n >= 0) {
    device = controllerPress(n);
  }
  p.held |= device.held;
  p.down |= device.down;
  // Tested after `held` is merged, so a released key gives no `up` while setButton() or another
  // entry still holds the button.
  p.up = (p.up || device.up) && !p.held;
  return p;
}

void InputState::setKey(std::string_view name, bool held) {
  if (m_observer) m_observer->key(name, held);
  set(m_keys, name, held);
}

void InputState::setControllerNames(std::vector<std::string> names) {
  if (m_observer) m_observer->controllerNames(names);
  m_controllerNames = std::move(names);
}

void InputState::addMouseWheel(float notches) {
  if (m_observer) m_observer->mouseWheel(notches);
  m_mouseWheel += notches;
}

void InputState::setControllerAxis(int number, float value) {
  if (m_observer) m_observer->controllerAxis(number, value);
  if (number >= 1 && number <= kControllerAxisCount) m_controllerAxes[number - 1] = std::clamp(value, -1.0f, 1.0f);
}

float InputState::controllerAxis(int number) const {
  return number >= 1 && number <= kControllerAxisCount ? m_controllerAxes[number - 1] : 0.0f;
}

void InputState::setControllerButton(int number, bool held) {
  if (m_observer) m_observer->controllerButton(number, held);
  if (number >= 0 && number < kControllerButtonCount) set(m_controllerButtons[number], held);
}

Touch* InputState::findTouch(int id) {
  const auto it = std::find_if(m_touches.begin(), m_touches.end(), [id](const Touch& t) { return t.id == id; });
  return it == m_touches.end() ? nullptr : &*it;
}

void InputState::beginTouch(int id, glm::vec2 position) {
  if (m_observer) m_observer->touch(id, TouchPhase::Began, position);
  Touch* touch = findTouch(id);
  if (!touch) touch = &m_touches.emplace_back();
  *touch = Touch{id, position, glm::vec2(0.0f), TouchPhase::Began};
}

void InputState::moveTouch(int id, glm::vec2 position) {
  if (m_observer) m_observer->touch(id, TouchPhase::Moved, position);
  Touch* touch = findTouch(id);
  if (!touch || !isTouching(touch->phase)) return;
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  // A touch that began this frame stays Began so that its start is seen.
  if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void InputState::endTouch(int id, glm::vec2 position, bool cancelled) {
  if (m_observer) m_observer->touch(id, cancelled ? TouchPhase::Cancelled : TouchPhase::Ended, position);
  Touch* touch = findTouch(id);
  if (!touch || !isTouching(touch->phase)) return;
  touch->deltaPosition += position - touch->position;
  touch->position = position;
  touch->phase = cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
}

std::vector<Touch> InputState::touchesWithMouse() const {
  std::vector<Touch> all = m_touches;
  const Press& left = m_mouseButtons[0];
  // `up` keeps the mouse touch for the frame of the release, so that readers get its Ended phase;
  // endFrame() then clears it.
  if (!left.held && !left.up) return all;
  TouchPhase phase = TouchPhase::Ended;
  if (left.held && left.down)
    phase = TouchPhase::Began;
  else if (left.held)
    phase = m_mouseDelta == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
  all.push_back(Touch{kMouseTouchId, m_mousePosition, m_mouseDelta, phase});
  return all;
}

void InputState::setMouse(glm::vec2 pixelPosition, std::uint32_t buttons) {
  if (m_observer) m_observer->mouse(pixelPosition, buttons);
  m_mousePosition = pixelPosition;
  if (!m_mouseKnown) m_mouseAtLastUpdate = pixelPosition;
  m_mouseKnown = true;
  for (int i = 0; i < kMouseButtonCount; ++i) set(m_mouseButtons[i], (buttons >> i) & 1u);
}

void InputState::setScreenSize(int width, int height) {
  if (m_observer) m_observer->screenSize(width, height);
  if (width > 0 && height > 0) m_screenSize = {width, height};
}

bool InputState::loadConfiguration(const std::filesystem::path& file, Log& log) {
  return useConfiguration(readJsonFile(file), file.string(), log);
}

bool InputState::loadConfigurationText(std::string_view text, std::string_view fileName, Log& log) {
  return useConfiguration(parseJson(text), fileName, log);
}

bool InputState::useConfiguration(const JsonDocument& document, std::string_view fileName, Log& log) {
  if (!document.ok()) {
    log.error(std::string(fileName) + ": /: " + document.error + "; the previous input configuration stays");
    return false;
  }
  auto configuration = InputConfiguration::parse(document.value, fileName, log);
  if (!configuration) return false;
  setConfiguration(std::move(*configuration));
  return true;
}

// Indices are stored in configuration order, which decides ties between entries of one name.
// Values set by name and device states are kept.
void InputState::setConfiguration(InputConfiguration configuration) {
  m_configuration = std::move(configuration);
  m_eased.assign(m_configuration.axes.size(), 0.0f);
  m_entriesByName.clear();
  for (std::size_t i = 0; i < m_configuration.axes.size(); ++i) {
    const std::string& name = m_configuration.axes[i].name;
    auto it = m_entriesByName.find(name);
    if (it == m_entriesByName.end()) it = m_entriesByName.emplace(name, std::vector<std::size_t>{}).first;
    it->second.push_back(i);
  }
}

void InputState::update(float deltaTime) {
  // A negative frame time counts as 0. moveTowards() applies the sign of the direction to the
  // step, so a negative step would still advance.
  const float dt = std::max(deltaTime, 0.0f);
  m_mouseDelta = m_mousePosition - m_mouseAtLastUpdate;
  m_mouseAtLastUpdate = m_mousePosition;
  for (std::size_t i = 0; i < m_configuration.axes.size(); ++i) {
    const AxisBinding& b = m_configuration.axes[i];
    if (b.source != AxisSource::Buttons) continue;
    float& value = m_eased[i];
    const float goal = target(b);
    // With gravity 3 and a frame of 0.1 s, a released axis at 1 falls to 0.7.
    if (goal == 0.0f) {
      value = moveTowards(value, 0.0f, b.gravity * dt);
      continue;
    }
    // At 0.8 with goal -1, sensitivity 3 and 0.1 s, snap gives -0.3; without it the value would
    // only drop to 0.5.
    if (b.snap && value * goal < 0.0f) value = 0.0f;
    value = moveTowards(value, goal, b.sensitivity * dt);
  }
}

void InputState::endFrame() {
  const auto clearEdges = [](Press& p) { p.down = p.up = false; };
  for (auto& [name, p] : m_buttons) clearEdges(p);
  for (auto& [name, p] : m_keys) clearEdges(p);
  for (Press& p : m_controllerButtons) clearEdges(p);
  for (Press& p : m_mouseButtons) clearEdges(p);
  // Finished touches must go before the loop below, which would otherwise turn them into
  // Stationary ones.
  std::erase_if(m_touches, [](const Touch& t) { return !isTouching(t.phase); });
  for (Touch& t : m_touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
  m_mouseWheel = 0.0f;
}

}  // namespace engine

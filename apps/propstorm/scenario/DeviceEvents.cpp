// The timeline's raw devices: controller axes and buttons, the connected controllers, the mouse,
// its wheel and the screen size.
#include <algorithm>

#include "apps/propstorm/scenario/ScenarioReader.h"
#include "apps/propstorm/scenario/ScenarioContext.h"
#include "apps/propstorm/scenario/TimelineEvents.h"

namespace propstorm {

using engine::InputState;
using nlohmann::json;

// The caller must already have found "controllerAxis" in j, because indexing a const json with an
// absent key is undefined. The other read functions here rely on their own key in the same way.
// Axis and value are both read before either is tested, so both mistakes can be reported at once.
std::optional<ControllerAxisEvent> ControllerAxisEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  const auto axis = r.wholeNumber(j["controllerAxis"], childPath(path, "controllerAxis"), 1,
                                  InputState::kControllerAxisCount, "a controller axis number from 1 to 28");
  const json* value = r.required(j, "value", path, "the axis value");
  const auto number = value ? r.anyNumber(*value, childPath(path, "value")) : std::nullopt;
  if (!axis || !number) return std::nullopt;
  return ControllerAxisEvent{*axis, *number};
}

void ControllerAxisEvent::apply(ScenarioContext& run) const { run.game.input().setControllerAxis(axis, value); }

std::optional<ControllerButtonEvent> ControllerButtonEvent::read(ScenarioReader& r, const json& j,
                                                                 const std::string& path) {
  // Buttons count from 0, so the highest is the count less one, while axes count from 1 and go up
  // to the count itself.
  const auto button = r.wholeNumber(j["controllerButton"], childPath(path, "controllerButton"), 0,
                                    InputState::kControllerButtonCount - 1, "a controller button number from 0 to 19");
  const json* down = r.required(j, "down", path, "true (held) or false");
  const auto held = down ? r.boolean(*down, childPath(path, "down")) : std::nullopt;
  if (!button || !held) return std::nullopt;
  return ControllerButtonEvent{*button, *held};
}

void ControllerButtonEvent::apply(ScenarioContext& run) const { run.game.input().setControllerButton(button, down); }

std::optional<ControllersEvent> ControllersEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  const json& names = j["controllers"];
  // The element check has to come first, since converting a list with a non-string in it to
  // strings would throw. An empty list passes and gives an event with no controller names.
  if (!names.is_array() || !std::all_of(names.begin(), names.end(), [](const json& n) { return n.is_string(); })) {
    r.error(childPath(path, "controllers"), "expected a list of controller names");
    return std::nullopt;
  }
  return ControllersEvent{names.get<std::vector<std::string>>()};
}

void ControllersEvent::apply(ScenarioContext& run) const { run.game.input().setControllerNames(names); }

std::optional<MouseEvent> MouseEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  const auto position = r.pair(j["mouse"], childPath(path, "mouse"), "[x, y] in pixels");
  // Starts as a present 0, so an event without "buttons" means none held. A failed read empties
  // the optional and the event is refused. The value is a sum of bits: 3 is left and right
  // together, and 31 sets all five bits allowed.
  std::optional<int> buttons = 0;
  if (j.contains("buttons"))
    buttons = r.wholeNumber(j["buttons"], childPath(path, "buttons"), 0, 31,
                            "the held buttons as bits (1 left, 2 right, 4 middle)");
  if (!position || !buttons) return std::nullopt;
  return MouseEvent{*position, static_cast<unsigned>(*buttons)};
}

void MouseEvent::apply(ScenarioContext& run) const { run.game.input().setMouse(position, buttons); }

std::optional<WheelEvent> WheelEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  const auto notches = r.anyNumber(j["wheel"], childPath(path, "wheel"));
  if (!notches) return std::nullopt;
  return WheelEvent{*notches};
}

void WheelEvent::apply(ScenarioContext& run) const { run.game.input().addMouseWheel(notches); }

std::optional<ScreenEvent> ScreenEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  const json& size = j["screen"];
  // The range is tested as long long, before the narrowing to int below, so a huge number is
  // refused instead of being cut to a small one. A size written as 1280.0 is refused too, because
  // JSON numbers with a fraction part are not integers here.
  const auto inRange = [](const json& v) {
    return v.is_number_integer() && v.get<long long>() >= 1 && v.get<long long>() <= (1 << 16);
  };
  // The list and its length are checked before its elements are indexed; the || stops at the first
  // failure.
  if (!size.is_array() || size.size() != 2 || !inRange(size[0]) || !inRange(size[1])) {
    r.error(childPath(path, "screen"), "expected [width, height] in pixels");
    return std::nullopt;
  }
  return ScreenEvent{size[0].get<int>(), size[1].get<int>()};
}

void ScreenEvent::apply(ScenarioContext& run) const { run.game.input().setScreenSize(width, height); }

}  // namespace propstorm

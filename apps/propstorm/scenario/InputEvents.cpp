// The timeline's input: virtual axes and buttons, raw keys and touches.
#include "apps/propstorm/scenario/ScenarioReader.h"
#include "apps/propstorm/scenario/ScenarioContext.h"
#include "apps/propstorm/scenario/TimelineEvents.h"

#include <limits>

namespace propstorm {

using nlohmann::json;

// The caller must already have found "axis" in j. The name and the value are both read before
// either is tested, so a wrong name does not hide a wrong value.
std::optional<AxisEvent> AxisEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  const auto axis = r.text(j["axis"], childPath(path, "axis"));
  const json* value = r.required(j, "value", path, "the axis value");
  const auto number = value ? r.anyNumber(*value, childPath(path, "value")) : std::nullopt;
  if (!axis || !number) return std::nullopt;
  return AxisEvent{*axis, *number};
}

void AxisEvent::apply(ScenarioContext& run) const { run.game.input().setAxis(axis, value); }

namespace {

// The name under `action` and the "down" flag of a button or key event.
std::optional<std::pair<std::string, bool>> readPress(ScenarioReader& r, const json& j, const std::string& path,
                                                      const std::string& action) {
  // The action serves both as the JSON key to read and as the end of the path in errors, so the
  // caller must know that it is in j. With action "key", {"key": "space", "down": true} gives the
  // pair "space" and true.
  const auto name = r.text(j[action], childPath(path, action));
  const json* down = r.required(j, "down", path, "true (held) or false");
  const auto held = down ? r.boolean(*down, childPath(path, "down")) : std::nullopt;
  if (!name || !held) return std::nullopt;
  return std::pair{*name, *held};
}

}  // namespace

std::optional<ButtonEvent> ButtonEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  const auto press = readPress(r, j, path, "button");
  if (!press) return std::nullopt;
  return ButtonEvent{press->first, press->second};
}

void ButtonEvent::apply(ScenarioContext& run) const { run.game.input().setButton(button, down); }

std::optional<KeyEvent> KeyEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  const auto press = readPress(r, j, path, "key");
  if (!press) return std::nullopt;
  return KeyEvent{press->first, press->second};
}

void KeyEvent::apply(ScenarioContext& run) const { run.game.input().setKey(key, down); }

std::optional<TouchEvent> TouchEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  TouchEvent e;
  bool ok = true;
  if (const auto id = r.wholeNumber(j["touch"], childPath(path, "touch"), std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max(), "the touch id (a whole number)"))
    e.id = *id;
  else
    ok = false;
  const json phase = j.value("phase", json());
  if (phase == "began") e.phase = engine::TouchPhase::Began;
  else if (phase == "moved") e.phase = engine::TouchPhase::Moved;
  else if (phase == "ended") e.phase = engine::TouchPhase::Ended;
  else if (phase == "cancelled") e.phase = engine::TouchPhase::Cancelled;
  else {
    r.error(childPath(path, "phase"), "expected \"began\", \"moved\", \"ended\" or \"cancelled\"");
    ok = false;
  }
  const auto position = r.pair(j.value("position", json()), childPath(path, "position"), "[x, y] in pixels");
  if (!ok || !position) return std::nullopt;
  e.position = *position;
  return e;
}

void TouchEvent::apply(ScenarioContext& run) const {
  engine::InputState& input = run.game.input();
  switch (phase) {
    case engine::TouchPhase::Began: input.beginTouch(id, position); break;
    case engine::TouchPhase::Moved: input.moveTouch(id, position); break;
    // Ended and Cancelled both finish the touch and share this branch; the last argument is true
    // only for Cancelled. A new phase added to the enum would land here too.
    default: input.endTouch(id, position, phase == engine::TouchPhase::Cancelled); break;
  }
}

}  // namespace propstorm

/*
 * Turns a parsed JSON document into a list of axis bindings, or into one log line when something
 * in it is wrong. parse() passes each entry to readEntry(), which reads the name and source and
 * hands over to the reader for that source. The readers carry the JSON pointer of what they read
 * and throw a Fault at the first error, which unwinds to parse(). No partly read configuration
 * gets out, since the result is built in a local and returned only after the last entry.
 */
#include "engine/input/InputConfiguration.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/scene/JsonNumber.h"

namespace engine {
namespace {

using nlohmann::json;

/// The first fault found; reading stops there so the log gets exactly one line.
struct Fault {
  std::string pointer;
  // Says what was expected; parse() puts the file name and pointer in front of it.
  std::string message;
};

std::string at(const std::string& pointer, std::string_view key) {
  // JSON pointer escapes: "~" and "/" inside a key.
  std::string escaped;
  // One pass over the key, so the "~" of an escape is not escaped again: "a/b~c" becomes
  // "a~1b~0c".
  for (char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return pointer + "/" + escaped;
}

std::string at(const std::string& pointer, std::size_t index) { return pointer + "/" + std::to_string(index); }

// Rejecting unknown keys makes a misspelled optional key an error; otherwise its default would
// apply without notice. The document itself has an empty pointer, which is shown as "/".
void expectKeys(const json& object, const std::string& pointer, std::initializer_list<std::string_view> keys) {
  if (!object.is_object()) throw Fault{pointer.empty() ? "/" : pointer, "expected a JSON object"};
  for (const auto& item : object.items())
    if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
      throw Fault{at(pointer, item.key()), "unknown key \"" + item.key() + "\""};
}

/// A rate or a factor: any number from 0 up.
float readRate(const json& object, const std::string& pointer, std::string_view key, float fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  // A value that floatNumber() cannot give as a float is a fault like a negative one; the fallback
  // is for a missing key only.
  const std::optional<float> v = floatNumber(*it);
  if (!v || *v < 0.0f) throw Fault{at(pointer, key), "expected a number of at least 0"};
  return *v;
}

/// A dead zone: below 1, or nothing would ever get through.
float readDeadZone(const json& object, const std::string& pointer, float fallback) {
  const auto it = object.find("deadZone");
  if (it == object.end()) return fallback;
  const std::optional<float> v = floatNumber(*it);
  if (!v || *v < 0.0f || *v >= 1.0f) throw Fault{at(pointer, "deadZone"), "expected a number from 0 up to (not including) 1"};
  return *v;
}

bool readBool(const json& object, const std::string& pointer, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end()) return false;
  if (!it->is_boolean()) throw Fault{at(pointer, key), "expected true or false"};
  return it->get<bool>();
}

/// Checks a button source name: "joystick button N" and "mouse N" must name a button that
/// exists; anything else is a key name and must be lower case, as the devices report keys.
void checkSource(const std::string& name, const std::string& pointer) {
  if (name.empty()) throw Fault{pointer, "expected a key or button name"};
  // The prefixes end in a space, so "mouse 1" is checked as a button while "mouse" alone passes as
  // a key name.
  for (const auto& [prefix, count] : {std::pair<std::string_view, int>{"joystick button ", InputState::kControllerButtonCount},
                                      {"mouse ", InputState::kMouseButtonCount}}) {
    if (!name.starts_with(prefix)) continue;
    const std::string number = name.substr(prefix.size());
    // At most two digits, so std::stoi below gets a number from 0 to 99; its own exceptions would
    // pass by the catch in parse(), which takes Fault only.
    const bool digits = !number.empty() && number.size() <= 2 &&
                        std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits || std::stoi(number) >= count)
      throw Fault{pointer, "\"" + name + "\": expected a button number from 0 to " + std::to_string(count - 1)};
    return;
  }
  if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c); }))
    throw Fault{pointer, "\"" + name + "\": key names are lower case"};
}

std::vector<std::string> readSources(const json& object, const std::string& pointer, std::string_view key) {
  std::vector<std::string> names;
  const auto it = object.find(key);
  // A missing list is the same as an empty one; readButtons() checks that at least one side has a
  // source.
  if (it == object.end()) return names;
  const std::string listPointer = at(pointer, key);
  if (!it->is_array()) throw Fault{listPointer, "expected a list of key or button names"};
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& entry = (*it)[i];
    if (!entry.is_string()) throw Fault{at(listPointer, i), "expected a key or button name"};
    checkSource(entry.get<std::string>(), at(listPointer, i));
    names.push_back(entry.get<std::string>());
  }
  return names;
}

AxisBinding readButtons(const json& j, const std::string& p, AxisBinding b) {
  expectKeys(j, p, {"name", "source", "negative", "positive", "gravity", "sensitivity", "deadZone", "snap", "invert"});
  b.negative = readSources(j, p, "negative");
  b.positive = readSources(j, p, "positive");
  if (b.negative.empty() && b.positive.empty()) throw Fault{p, "a buttons entry needs \"negative\" or \"positive\" sources"};
  // Absent numbers keep the values that a new AxisBinding has, unlike in the other readers, which
  // name their own defaults.
  b.gravity = readRate(j, p, "gravity", b.gravity);
  b.sensitivity = readRate(j, p, "sensitivity", b.sensitivity);
  b.deadZone = readDeadZone(j, p, b.deadZone);
  b.snap = readBool(j, p, "snap");
  b.invert = readBool(j, p, "invert");
  return b;
}

AxisBinding readControllerAxis(const json& j, const std::string& p, AxisBinding b) {
  expectKeys(j, p, {"name", "source", "axis", "sensitivity", "deadZone", "invert"});
  const auto axis = j.find("axis");
  // A missing axis becomes an empty optional and so ends in the same fault as one out of range;
  // axes count from 1, not 0.
  const std::optional<int> number = axis == j.end() ? std::nullopt : wholeNumber<int>(*axis);
  if (!number || *number < 1 || *number > InputState::kControllerAxisCount)
    throw Fault{at(p, "axis"), "expected a controller axis number from 1 to " + std::to_string(InputState::kControllerAxisCount)};
  b.axis = *number;
  b.sensitivity = readRate(j, p, "sensitivity", 1.0f);
  b.deadZone = readDeadZone(j, p, 0.15f);
  b.invert = readBool(j, p, "invert");
  return b;
}

AxisBinding readMouse(const json& j, const std::string& p, AxisBinding b) {
  expectKeys(j, p, {"name", "source", "mouseAxis", "sensitivity", "invert"});
  const auto axis = j.find("mouseAxis");
  const std::string which = axis != j.end() && axis->is_string() ? axis->get<std::string>() : "";
  if (which == "x")
    b.mouseAxis = MouseAxis::X;
  else if (which == "y")
    b.mouseAxis = MouseAxis::Y;
  else if (which == "wheel")
    b.mouseAxis = MouseAxis::Wheel;
  else
    throw Fault{at(p, "mouseAxis"), "expected \"x\", \"y\" or \"wheel\""};
  b.sensitivity = readRate(j, p, "sensitivity", 0.1f);
  // expectKeys() above refuses a "deadZone" key for the mouse, so this 0 holds for every mouse
  // entry.
  b.deadZone = 0.0f;
  b.invert = readBool(j, p, "invert");
  return b;
}

AxisBinding readEntry(const json& j, const std::string& p) {
  if (!j.is_object()) throw Fault{p, "expected a JSON object"};
  AxisBinding b;
  const auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
    throw Fault{at(p, "name"), "expected the axis or button name"};
  b.name = name->get<std::string>();
  const auto source = j.find("source");
  const std::string kind = source != j.end() && source->is_string() ? source->get<std::string>() : "";
  // The source field stays as AxisBinding sets it. The allowed keys depend on the source, so each
  // reader checks them itself, after name and source are known.
  if (kind == "buttons") return readButtons(j, p, b);
  if (kind == "controllerAxis") {
    b.source = AxisSource::ControllerAxis;
    return readControllerAxis(j, p, b);
  }
  if (kind == "mouse") {
    b.source = AxisSource::Mouse;
    return readMouse(j, p, b);
  }
  throw Fault{at(p, "source"), "expected \"buttons\", \"controllerAxis\" or \"mouse\""};
}

}  // namespace

std::optional<InputConfiguration> InputConfiguration::parse(const json& document, std::string_view fileName, Log& log) {
  try {
    expectKeys(document, "", {"axes"});
    const auto axes = document.find("axes");
    if (axes == document.end() || !axes->is_array()) throw Fault{"/axes", "expected a list of axis entries"};
    InputConfiguration configuration;
    // Entries are kept in file order and names are not compared, so several entries can share one
    // name, such as a key and a controller binding.
    for (std::size_t i = 0; i < axes->size(); ++i) configuration.axes.push_back(readEntry((*axes)[i], at("/axes", i)));
    return configuration;
  } catch (const Fault& fault) {
    // A line may begin "input.json: /axes/2/deadZone: expected a number". Keeping the earlier
    // configuration is up to the caller, which gets nullopt.
    log.error(std::string(fileName) + ": " + fault.pointer + ": " + fault.message +
              "; the previous input configuration stays");
    return std::nullopt;
  }
}

}  // namespace engine

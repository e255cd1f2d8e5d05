// The timeline's scene messages.
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "apps/propstorm/scenario/ScenarioReader.h"
#include "apps/propstorm/scenario/ScenarioContext.h"
#include "apps/propstorm/scenario/TimelineEvents.h"
#include "engine/core/Euler.h"

namespace propstorm {
namespace {

using nlohmann::json;

std::optional<MessageArgument> wholeArgument(ScenarioReader& r, const json& j, const std::string& path) {
  const auto i = r.wholeNumber(j, path, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                               "a whole number within the range of an int");
  if (!i) return std::nullopt;
  return MessageArgument{*i};
}

std::optional<MessageArgument> floatArgument(ScenarioReader& r, const json& j, const std::string& path) {
  const auto f = r.anyNumber(j, path);
  if (!f) return std::nullopt;
  return MessageArgument{*f};
}

std::optional<MessageArgument> readArgument(ScenarioReader& r, const json& j, const std::string& path) {
  if (j.is_null()) return MessageArgument{};
  if (j.is_boolean()) return MessageArgument{j.get<bool>()};
  if (j.is_number_integer()) return wholeArgument(r, j, path);
  if (j.is_number()) return floatArgument(r, j, path);
  if (j.is_string()) return MessageArgument{j.get<std::string>()};
  if (!j.is_object() || j.size() != 1) {
    r.error(path, "expected a value or one of {\"int\"|\"float\"|\"bool\"|\"text\"|\"vector3\"|\"rotation\"|\"object\": ...}");
    return std::nullopt;
  }
  const std::string kind = j.begin().key();
  const json& v = j.begin().value();
  if (kind == "int" && v.is_number_integer()) return wholeArgument(r, v, childPath(path, kind));
  if (kind == "float" && v.is_number()) return floatArgument(r, v, childPath(path, kind));
  if (kind == "bool" && v.is_boolean()) return MessageArgument{v.get<bool>()};
  if (kind == "text" && v.is_string()) return MessageArgument{v.get<std::string>()};
  if (kind == "object" && v.is_string()) return MessageArgument{MessageArgument::ObjectPath{v.get<std::string>()}};
  if (kind == "vector3" || kind == "rotation") {
    const auto xyz = r.vector3(v, childPath(path, kind));
    if (!xyz) return std::nullopt;
    if (kind == "vector3") return MessageArgument{*xyz};
    return MessageArgument{MessageArgument::Rotation{*xyz}};
  }
  r.error(childPath(path, kind), "not a valid " + kind + " argument");
  return std::nullopt;
}

// The argument as the dispatcher takes it; texts point into the event, which outlives the send.
engine::MessageArg toMessageArg(const MessageArgument& a, ScenarioContext& run) {
  return std::visit(
      [&](const auto& v) -> engine::MessageArg {
        using V = std::decay_t<decltype(v)>;
        // Angles become a quaternion and object paths become handles here, at the time of sending,
        // so a path can name an object that did not exist when the scenario was read. The
        // remaining types pass through as they are.
        if constexpr (std::is_same_v<V, std::string>) return std::string_view(v);
        else if constexpr (std::is_same_v<V, MessageArgument::Rotation>) return engine::eulerToQuat(v.euler);
        else if constexpr (std::is_same_v<V, MessageArgument::ObjectPath>) return engine::ObjectHandle(run.find(v.path));
        else return v;
      },
      a.value);
}

}  // namespace

std::optional<MessageEvent> MessageEvent::read(ScenarioReader& r, const json& j, const std::string& path) {
  MessageEvent e;
  e.jsonPath = path;
  const auto operation = r.text(j["send"], childPath(path, "send"));
  const json* to = r.required(j, "to", path, "the name of the target object");
  const auto target = to ? r.text(*to, childPath(path, "to")) : std::nullopt;
  // An absent "arg" gives the same argument as an explicit null. The optional is empty only when
  // an argument was given and could not be read.
  const auto arg = j.contains("arg") ? readArgument(r, j["arg"], childPath(path, "arg")) : MessageArgument{};
  bool ok = operation && target && arg;
  if (j.contains("scope")) {
    const json& scope = j["scope"];
    // "broadcast" is accepted without an assignment and leaves the scope that the event starts
    // with. A scope that is not a text equals none of the names and is reported.
    if (scope == "object") e.scope = foundation::Scope::Object;
    else if (scope == "upwards") e.scope = foundation::Scope::Upwards;
    else if (scope != "broadcast") {
      r.error(childPath(path, "scope"), "expected \"object\", \"broadcast\" or \"upwards\"");
      ok = false;
    }
  }
  if (j.contains("required")) {
    const auto required = r.boolean(j["required"], childPath(path, "required"));
    // This tests that a value was read, not that it is true; "required": false is valid and makes
    // the receiver optional on the next line.
    ok = ok && required;
    if (required && !*required) e.receiver = foundation::Receiver::Optional;
  }
  if (!ok) return std::nullopt;
  e.operation = *operation;
  e.to = *target;
  e.arg = *arg;
  return e;
}

void MessageEvent::apply(ScenarioContext& run) const {
  engine::GameObject* target = run.find(to);
  // A missing or inactive target gives a warning, not an error, and nothing is sent.
  if (!target || !target->activeInHierarchy()) {
    run.warning(jsonPath, "message \"" + operation + "\" not sent: " +
                              (target ? "\"" + to + "\" is not active" : "no object \"" + to + "\""));
    return;
  }
  // The argument may hold a view into this event's own text, so the event has to stay alive and
  // unchanged until send returns.
  foundation::send(*target, operation, toMessageArg(arg, run), scope, receiver);
}

}  // namespace propstorm

/*
 * Runs calls set up in scene files and converts them to and from JSON. Reading checks the shape
 * and stores the target, the operation name and a tagged argument; writing gives the same form
 * back. At run time the call picks the fixed argument or the event's value, looks the operation up
 * by name in the class of each behaviour on the target, fits the value to that operation's
 * parameter and invokes it. Faults at run time go to the log and count as no call, while faults in
 * the JSON go to the load context.
 */
#include "engine/scene/OperationCall.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/scene/ClassInfo.h"

namespace engine {
namespace {

// The text case is a view into the argument's own string, so the argument must stay alive and
// unchanged until the call returns.
MessageArg fixedArgument(const OperationCall::Argument& a) {
  switch (a.kind) {
    case ArgKind::Int: return a.intValue;
    case ArgKind::Float: return a.floatValue;
    case ArgKind::Bool: return a.boolValue;
    case ArgKind::Text: return std::string_view(a.text);
    default: return std::monostate{};
  }
}

// Drops the fraction towards zero (2.9 gives 2, -2.9 gives -2) and clamps first, because casting
// NaN or an out-of-range float to int is undefined.
int truncated(float v) {
  if (std::isnan(v)) return 0;
  // The largest int, 2147483647, rounds up to 2147483648 as a float, so equality must clamp as
  // well.
  if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Calls carry numbers, flags and texts; numbers cross between int and float, nothing else
// changes kind. A missing value stands for the parameter's empty value.
bool fitArgument(const MessageArg& arg, ArgKind parameter, MessageArg& out) {
  const ArgKind kind = kindOf(arg);
  if (parameter == ArgKind::None) {
    out = std::monostate{};
    return true;
  }
  if (kind == parameter) {
    out = arg;
    return true;
  }
  // Vectors, rotations and objects have no empty value here, so a missing argument is refused for
  // them.
  if (kind == ArgKind::None) {
    switch (parameter) {
      case ArgKind::Int: out = 0; return true;
      case ArgKind::Float: out = 0.0f; return true;
      case ArgKind::Bool: out = false; return true;
      case ArgKind::Text: out = std::string_view{}; return true;
      default: return false;
    }
  }
  if (kind == ArgKind::Int && parameter == ArgKind::Float) {
    out = static_cast<float>(std::get<int>(arg));
    return true;
  }
  if (kind == ArgKind::Float && parameter == ArgKind::Int) {
    out = truncated(std::get<float>(arg));
    return true;
  }
  return false;
}

// The JSON type alone picks the kind: 2 becomes an int and 2.5 a float. A null reads the same as
// an argument left out.
bool readArgument(const nlohmann::json& j, OperationCall::Argument& out) {
  if (j.is_null()) out.kind = ArgKind::None;
  else if (j.is_boolean()) {
    out.kind = ArgKind::Bool;
    out.boolValue = j.get<bool>();
  } else if (j.is_number_integer()) {
    // Unsigned values are compared as unsigned, since one above the signed 64-bit range would turn
    // negative and slip past the upper limit. 3000000000 is refused here, not turned into a float.
    if (j.is_number_unsigned() ? j.get<std::uint64_t>() > std::numeric_limits<int>::max()
                               : (j.get<std::int64_t>() > std::numeric_limits<int>::max() ||
                                  j.get<std::int64_t>() < std::numeric_limits<int>::min()))
      return false;
    out.kind = ArgKind::Int;
    out.intValue = static_cast<int>(j.get<std::int64_t>());
  } else if (j.is_number_float()) {
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max()) return false;
    out.kind = ArgKind::Float;
    out.floatValue = static_cast<float>(v);
  } else if (j.is_string()) {
    out.kind = ArgKind::Text;
    out.text = j.get<std::string>();
  } else {
    return false;
  }
  return true;
}

}  // namespace

int OperationCall::call(const MessageArg& eventValue, const std::string& source, Log& log) const {
  GameObject* object = target.get();
  if (!object) {
    log.error(source + ": the target of its \"" + operation + "\" call is gone");
    return 0;
  }
  // Kind None means nothing was fixed, so the event's value goes on, which may itself be empty.
  const MessageArg arg = argument.kind == ArgKind::None ? eventValue : fixedArgument(argument);
  const OperationName name(operation);
  int called = 0;
  bool found = false;
  // Index loop: an operation may add behaviours to the target.
  for (std::size_t i = 0; i < object->components().size(); ++i) {
    Behaviour& b = *object->components()[i];
    const ClassInfo* info = b.classInfo();
    const Operation* op = info ? info->findOperation(name) : nullptr;
    if (!op) continue;
    // Set before fitting, so a misfit logs its own error without also claiming that the operation
    // does not exist.
    found = true;
    MessageArg fitted;
    // Fitted anew for each behaviour, since classes may give the same operation name different
    // parameter kinds. A misfit skips this behaviour and the others still run.
    if (!fitArgument(arg, op->parameter, fitted)) {
      log.error(source + ": a " + kindName(kindOf(arg)) + " argument does not fit " + info->name + "." + op->name +
                "(" + kindName(op->parameter) + ") on \"" + object->name() + "\"");
      continue;
    }
    op->call(b, fitted);
    ++called;
  }
  if (!found) log.error(source + ": \"" + object->name() + "\" has no operation \"" + operation + "\"");
  return called;
}

// Carries on after a fault so that one load reports them all; on false, out may be partly filled.
bool FieldCodec<OperationCall>::read(const nlohmann::json& j, OperationCall& out, LoadContext& ctx, const std::string& path) {
  if (!j.is_object()) {
    ctx.error(path, "expected a call {\"target\": {\"object\": ...}, \"operation\": ..., \"argument\": ...}");
    return false;
  }
  bool ok = true;
  for (const auto& [key, value] : j.items())
    if (key != "target" && key != "operation" && key != "argument") {
      ctx.error(path + "/" + key, "unknown key of a call");
      ok = false;
    }
  if (!j.contains("target")) {
    ctx.error(path, "a call needs a \"target\"");
    ok = false;
  } else {
    // The read stands left of && so that it runs even when ok is already false.
    ok = FieldCodec<ObjectHandle>::read(j["target"], out.target, ctx, path + "/target") && ok;
  }
  if (!j.contains("operation") || !j["operation"].is_string() || j["operation"].get<std::string>().empty()) {
    ctx.error(path + "/operation", "a call needs an \"operation\" name");
    ok = false;
  } else {
    out.operation = j["operation"].get<std::string>();
  }
  if (j.contains("argument") && !readArgument(j["argument"], out.argument)) {
    ctx.error(path + "/argument", "expected null, true/false, a number within range or a text");
    ok = false;
  }
  return ok;
}

// An argument of kind None writes no key, which reads back as None.
nlohmann::json FieldCodec<OperationCall>::write(const OperationCall& b) {
  nlohmann::json out = {{"target", objectReferenceJson(b.target)}, {"operation", b.operation}};
  switch (b.argument.kind) {
    case ArgKind::Int: out["argument"] = b.argument.intValue; break;
    case ArgKind::Float: out["argument"] = floatJson(b.argument.floatValue); break;
    case ArgKind::Bool: out["argument"] = b.argument.boolValue; break;
    case ArgKind::Text: out["argument"] = b.argument.text; break;
    default: break;
  }
  return out;
}

}  // namespace engine

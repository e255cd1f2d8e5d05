#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ObjectHandle.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Operation.h"

namespace engine {

/// A call set up in a scene file (a widget's event, a waypoint's event): the message operation
/// `operation` of the behaviours of `target` (the target object only), with a fixed argument or none.
///   {"target": {"object": "0MENU_SCRIPT_ROOT"}, "operation": "StartGame", "argument": 2}
/// The argument is a whole number (int), a number with a point (float), true/false, a text, or
/// left out. A call without an argument hands the event's own value on (a slider's new value).
struct OperationCall {
  /// The fixed argument: kind None (left out), Int, Float, Bool or Text.
  struct Argument {
    ArgKind kind = ArgKind::None;
    int intValue = 0;
    float floatValue = 0.0f;
    bool boolValue = false;
    std::string text;
  };

  ObjectHandle target;
  std::string operation;
  Argument argument;

  /// Calls the operation on every behaviour of the target whose class has it, with the fixed
  /// argument or else `eventValue`. A number is converted to an int or float parameter (float to
  /// int truncates), a missing argument gives the parameter's empty value (0, false, no text),
  /// and an operation without a parameter ignores the argument. A gone target, no such operation
  /// or an argument that fits no parameter (text to a number...) logs one error line to `log`
  /// naming `source`. Returns how many operations ran.
  int call(const MessageArg& eventValue, const std::string& source, Log& log) const;
};

template <>
struct FieldCodec<OperationCall> {
  static constexpr const char* kType = "call";
  static bool read(const nlohmann::json& j, OperationCall& out, LoadContext& ctx, const std::string& path);
  static nlohmann::json write(const OperationCall& b);
  static void remap(OperationCall& b, const CopyMap& copies) { b.target = remapped(b.target, copies); }
};

}  // namespace engine

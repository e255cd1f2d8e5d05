#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/Operation.h"

namespace foundation {

/// Which behaviours a message reaches: those of the target object only, of the target and every
/// object below it, or of the target and every object above it.
enum class Scope { Object, Broadcast, Upwards };
/// A required message that reaches no operation writes one error line to the log.
enum class Receiver { Required, Optional };

/// Calls the operation `name` on every behaviour in scope whose class has it, with `arg`, and
/// returns how many were called. Objects that are not active in the hierarchy receive nothing,
/// including those an earlier receiver of the same send deactivated; behaviours that are merely
/// disabled do receive. Receivers are called depth first from the target (upwards: from the
/// target to the root), and on each object in the order its behaviours were added. An operation
/// that is a timed sequence is started on its behaviour.
///
/// Arguments are matched to the operation's parameter like this (kinds of MessageArg):
/// - same kind: passed as it is; an object handle stands for the object and its transform;
/// - operation without a parameter: called, the argument is ignored;
/// - message without an argument: the parameter gets its kind's empty value
///   (0, 0.0, false, empty text, zero vector, no rotation, no object);
/// - int to float: the same number; float to int: truncated toward zero (clamped to the int
///   range, NaN as 0); bool to int or float: 1 or 0; int or float to bool: true unless 0;
/// - anything else (text to a number, a vector to a bool...): the operation is not called and
///   one error line names the message, the kinds and the receiving class.
int send(engine::GameObject& target, engine::OperationName name, const engine::MessageArg& arg = {},
         Scope scope = Scope::Broadcast, Receiver receiver = Receiver::Required);

/// Sends to the first active object named `targetName`; when there is none nothing is sent and
/// nothing is logged. Returns how many operations were called.
int sendTo(engine::Scene& scene, std::string_view targetName, engine::OperationName name,
           const engine::MessageArg& arg = {}, Scope scope = Scope::Broadcast, Receiver receiver = Receiver::Required);

/// The argument `arg` as the parameter kind `parameter` under the rules above; false when it
/// doesn't fit.
bool convertArgument(const engine::MessageArg& arg, engine::ArgKind parameter, engine::MessageArg& out);

}  // namespace foundation

#pragma once

#include "engine/scene/OperationCall.h"

namespace engine {

/// A widget event's call set up in a scene file (onClick, onValueChanged): a general scene-file
/// call, named for the widgets that hold lists of them.
using UiBinding = OperationCall;

}  // namespace engine

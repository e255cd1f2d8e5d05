#pragma once

#include <map>
#include <string>

#include "engine/core/Scene.h"

namespace foundation {

/// How many error lines each message name has caused in a scene (a required message with no
/// receiver, an argument that does not fit), for tools that report them by name.
struct MessageFaults {
  std::map<std::string, int, std::less<>> errorsByName;

  /// The counts of `scene`, kept beside it.
  static MessageFaults& of(engine::Scene& scene) { return scene.extension<MessageFaults>(); }
};

}  // namespace foundation

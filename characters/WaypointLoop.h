#pragma once

#include "engine/core/ObjectHandle.h"

namespace characters {

/// The waypoint numbered `number` (1 to 4) of a loop of four; none for any other number.
engine::ObjectHandle waypointNumbered(int number, const engine::ObjectHandle& target1, const engine::ObjectHandle& target2,
                                      const engine::ObjectHandle& target3, const engine::ObjectHandle& target4);

}  // namespace characters

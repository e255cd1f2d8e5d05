#pragma once

#include <optional>

#include "engine/core/ObjectHandle.h"
#include "engine/physics/Physics.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace world {

/// What a car's obstacle probe meets ahead: the nearest solid collider (trigger volumes such as
/// checkpoints and sensing spheres are no obstacle) in the upright strip that runs from the line
/// `start`–`finish` down to just above the road under `car`, so a low thing lying on the road
/// (a landed drone) stops the car as well as another car's body. With a `halfWidth` (metres) the
/// same strip also runs from both front corners, `halfWidth` to either side, so what lies in the
/// lane off the centre line is met too. Nothing when either end is missing or the way is clear.
std::optional<engine::RaycastHit> probeLine(engine::Scene& scene, const engine::Transform& car,
                                            const engine::ObjectHandle& start, const engine::ObjectHandle& finish,
                                            float halfWidth = 0.0f);

}  // namespace world

#pragma once

#include <optional>

#include "engine/core/ObjectHandle.h"
#include "engine/physics/Physics.h"

namespace engine {
class Scene;
}

namespace world {

/// What a car's obstacle probe meets on the line from `start` to `finish`: the nearest solid
/// collider (trigger volumes such as checkpoints and sensing spheres are no obstacle). Nothing
/// when either end is missing or the line is clear.
std::optional<engine::RaycastHit> probeLine(engine::Scene& scene, const engine::ObjectHandle& start,
                                            const engine::ObjectHandle& finish);

}  // namespace world

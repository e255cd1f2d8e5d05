#pragma once

#include <array>

#include "engine/core/ObjectHandle.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace sandbox {

class Engine;

/// The four motors of a craft, motor 1 first; an entry is nullptr where its object or its
/// Engine is missing.
using Motors = std::array<Engine*, 4>;

/// The Engine behaviours on four motor objects (engine1 ... engine4 settings).
Motors motorsOf(const engine::ObjectHandle& engine1, const engine::ObjectHandle& engine2,
                const engine::ObjectHandle& engine3, const engine::ObjectHandle& engine4);
/// The Engine behaviours in `root`'s subtree, placed by their engNum (1..4); others are left out.
Motors motorsBelow(const engine::GameObject& root);

/// The differential throttle nudges of the keyboard and the crude controller: each motor marked +
/// gets IncreaseThrottle, each marked − DecreaseThrottle.
enum class Nudge { PitchB, PitchF, RollP, RollS, YawP, YawS };
void nudge(const Motors& motors, Nudge which);
/// IncreaseThrottle (up) or DecreaseThrottle on every motor present.
void stepAll(const Motors& motors, bool up);

/// The rigid body of the parent of `module` (a sensor module's body), or nullptr.
engine::Rigidbody* parentBody(const engine::ObjectHandle& module);

}  // namespace sandbox

#pragma once

#include "engine/core/ObjectHandle.h"

namespace race {

// What the race and mission controllers do to the gate groups under "Check_Mishen_all".

/// "Check_Hide" to every group but the one at index `keep`.
void hideOtherGateGroups(const engine::ObjectHandle& all, int keep);
/// "SetActiveLevel" to every group: unlocked ones wait at their start gate, the others hide.
void standByGateGroups(const engine::ObjectHandle& all);

}  // namespace race

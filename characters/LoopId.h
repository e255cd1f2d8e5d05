#pragma once

#include "engine/core/Sequence.h"

namespace characters {

/// The id of a behaviour's repeating loop. A copy of the behaviour runs its own loop, so the
/// running loop's id is not copied.
struct LoopId {
  engine::SequenceId id;
  LoopId() = default;
  LoopId(const LoopId&) {}
  LoopId& operator=(const LoopId&) { return *this; }
};

}  // namespace characters

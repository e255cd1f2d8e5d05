#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Shows off the Animation beside it: cross-fades to each of its clips in turn, in the order they
/// were added, and starts over after the last. A preview and showcase tool; characters' own
/// behaviours choose their clips themselves.
class ClipCycler : public Behaviour {
public:
  static void describe(ClassBuilder<ClipCycler>& c);

  /// The clip to begin with; empty: the first.
  std::string first;
  /// Seconds of game time the first clip plays before the cycle goes on; 0: its length.
  float firstSeconds = 0.0f;
  /// Seconds each clip plays at the least (a short clip that ends holds its last pose).
  float minimumSeconds = 1.5f;
  /// Cross-fade between clips, seconds.
  float fade = 0.2f;

protected:
  void onStart() override;

private:
  Sequence cycle();
};

}  // namespace engine

#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace race {

/// Fireworks at the finish: half a second after "Start_FireShow" each child's particle effect
/// goes off in turn, 0.3 s apart, each with a bang at a slightly different pitch.
class Fireshow : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Fireshow>& c);

  engine::ObjectHandle aSource;  ///< the audio source of the bangs
  std::string bang = "hit_heavy";  ///< clip of one firework

  Fireshow() = default;
  Fireshow(const Fireshow& other) : engine::Behaviour(other), aSource(other.aSource), bang(other.bang) {}

  engine::Sequence Start_FireShow();

private:
  engine::Random m_pitch{23};  // a stream of its own: presentation never moves the race's draws
};

}  // namespace race

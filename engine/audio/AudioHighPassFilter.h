#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

template <class T>
class ClassBuilder;

/// On the listener's object and enabled: cuts the low frequencies of every sound the scene plays
/// (a thin, radio-like sound). Disabling the behaviour takes the filter away.
class AudioHighPassFilter : public Behaviour {
public:
  /// Frequency in Hz below which sound is cut, 10..22000.
  float cutoffFrequency = 5000.0f;

  static void describe(ClassBuilder<AudioHighPassFilter>& c);
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectHandle.h"

namespace engine {

template <class T>
class ClassBuilder;

// Image effects are post passes over one camera's picture: add one to a camera's object and
// switch it with its enabled flag. They apply in the order depth of field, glow, video glitch.

/// Blurs what lies nearer or farther than the focus.
class DepthOfField : public Behaviour {
public:
  /// Metres from the camera that are sharp; used while focalTarget is empty or gone.
  float focalDistance = 10.0f;
  /// Object kept in focus (its distance from the camera replaces focalDistance).
  ObjectHandle focalTarget;
  /// Metres before and after the focus that stay sharp.
  float focalRange = 4.0f;
  /// Largest blur radius in pixels at full resolution.
  float maxBlur = 6.0f;

  static void describe(ClassBuilder<DepthOfField>& builder);
  /// Metres to the focus from the camera on this object.
  float focusDistance() const;
};

/// Bright parts bleed light into their surroundings.
class Glow : public Behaviour {
public:
  /// Brightness (0..1) above which a pixel glows.
  float threshold = 0.75f;
  /// Strength of the added glow.
  float intensity = 0.8f;
  /// Spread of the glow in pixels at full resolution.
  float radius = 8.0f;

  static void describe(ClassBuilder<Glow>& builder);
};

/// A faulty video link: torn lines, colour fringes, noise and rolling bars.
class VideoGlitch : public Behaviour {
public:
  /// Overall strength, 0..1.
  float intensity = 0.5f;
  /// Share of lines shifted sideways, 0..1.
  float scanlineJitter = 0.3f;
  /// Red-blue fringe width in pixels at full intensity.
  float colorDrift = 6.0f;
  /// Amount of grain, 0..1.
  float noise = 0.25f;

  static void describe(ClassBuilder<VideoGlitch>& builder);
};

}  // namespace engine

#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace sandbox {

/// The demo aircraft's flight instruments: the horizon turns with the aircraft's bank, the pitch
/// ladder slides with its pitch, and the labels show a made-up speed, the height and the heading.
class HudController : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<HudController>& c);

  engine::ObjectHandle vehicle;
  /// Widgets: the horizon panel, the pitch ladder, and the UiText labels.
  engine::ObjectHandle horizon, pitchLadder, speedText, altitudeText, compassText;
  /// Ladder pixels per degree of pitch.
  float amountPitchLadderMovesPerDegree = 17.0f;
  float fakeSpeedMuliplier = 0.1f;
  float fakeAltitideMultiplier = 10.0f;

protected:
  void onAwake() override;
  void onFrame() override;
};

}  // namespace sandbox

#pragma once

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/GuiPanel.h"

namespace menu {

/// The older options overlay, drawn in immediate mode while `ifViewOptions` is set: a full-window
/// box, four labelled sliders centred one above the other, a left-handed toggle and an "OK"
/// button that logs its press. It keeps its values to itself.
class scroller : public engine::GuiBehaviour {
public:
  static void describe(engine::ClassBuilder<scroller>& c);

  bool ifViewOptions = false;
  float pPitchRollSpeed = 50.0f;  ///< 0..100
  float pPitchRollAngle = 45.0f;  ///< 0..90
  float pYawSpeed = 50.0f;        ///< 0..100
  float pStabilizeSpeed = 50.0f;  ///< 0..100
  bool pLeftHandedMode = true;

  void onGui(engine::GuiPanel& gui) override;
};

}  // namespace menu

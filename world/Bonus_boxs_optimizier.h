#pragma once

#include "engine/scene/Prefab.h"
#include "world/ProximitySlicer.h"

namespace world {

/// The stunt-bonus boxes below it: once a second a pass (one box per frame) shows each box within
/// `MinDist_1` of the drone, with a copy of `objInstCoin` made at it, except the box the drone used
/// last, and hides the others. "hideBoxs" and "showBoxs" switch them all off and on again.
class Bonus_boxs_optimizier : public ProximitySlicer {
public:
  static void describe(engine::ClassBuilder<Bonus_boxs_optimizier>& c);

  static constexpr int kShownDistance = 50;

  Bonus_boxs_optimizier() { MinDist_1 = kShownDistance; }

  engine::ObjectHandle currentBox;  ///< the box the drone used last
  engine::Prefab objInstCoin;       ///< made at every box a pass shows

  void hideBoxs() { MinDist_1 = 0; }
  void showBoxs() { MinDist_1 = kShownDistance; }
  void SetCurrentBox(engine::ObjectHandle box) { currentBox = box; }

protected:
  double passPause() const override { return 1.0; }
  void examine(engine::GameObject& child, bool near) override;
};

}  // namespace world

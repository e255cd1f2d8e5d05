#pragma once

#include "world/ProximitySlicer.h"

namespace world {

/// Keeps the props, traffic lights or armed characters below it active only within `MinDist_1`
/// of the drone, one child per frame. A light shown again starts its cycle afresh
/// (`ifSvetoforSend`); an armed character near the drone is told to look around again and the
/// children are recounted after every pause (`ifZMenSend`).
class Any_boxs_optimizier : public ProximitySlicer {
public:
  static void describe(engine::ClassBuilder<Any_boxs_optimizier>& c);

  bool ifSvetoforSend = false;
  bool ifZMenSend = false;
  int pDeltaTime = 1;  ///< seconds between passes

protected:
  double passPause() const override { return pDeltaTime; }
  void afterPause() override;
  void examine(engine::GameObject& child, bool near) override;
};

}  // namespace world

#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// The time slicing of the proximity managers: a pass examines exactly one child per frame, in
/// child order, and says whether it lies within `MinDist_1` metres of the drone; a timer starts a
/// pass every `passPause()` seconds (a pass still running when it fires goes on, and the next
/// starts at the first tick after it ended). Far objects cost nothing but their turn in a pass.
class ProximitySlicer : public engine::Behaviour {
public:
  engine::ObjectHandle objTarget;  ///< the object named "Drone", found at scene start or, made later, by a pass
  int MinDist_1 = 0;               ///< activation distance, metres
  int MinDist = 0;                 ///< copy of the distance in use
  int pMaxCount = 0;               ///< number of children, counted at scene start
  int pTempCount = 0;              ///< index of the next child to examine
  bool ifSart = false;             ///< a pass is running

  /// Recounts the children and starts the next pass from the first.
  void UpdateCount();

protected:
  void onStart() override;
  void onFrame() override;

  /// Seconds between the timer's ticks.
  virtual double passPause() const = 0;
  /// After each pause, before the next tick (a recount for groups whose children come and go).
  virtual void afterPause() {}
  /// Decides the child's state; `near`: within `MinDist_1` of the drone.
  virtual void examine(engine::GameObject& child, bool near) = 0;

  template <class T>
  static void describeSlicing(engine::ClassBuilder<T>& c);

private:
  engine::Sequence passTimer();
};

template <class T>
void ProximitySlicer::describeSlicing(engine::ClassBuilder<T>& c) {
  using S = ProximitySlicer;
  c.field("objTarget", static_cast<engine::ObjectHandle T::*>(&S::objTarget));
  c.field("MinDist_1", static_cast<int T::*>(&S::MinDist_1)).field("MinDist", static_cast<int T::*>(&S::MinDist));
  c.field("pMaxCount", static_cast<int T::*>(&S::pMaxCount)).field("pTempCount", static_cast<int T::*>(&S::pTempCount));
  c.field("ifSart", static_cast<bool T::*>(&S::ifSart));
  c.op("UpdateCount", static_cast<void (T::*)()>(&S::UpdateCount));
}

}  // namespace world

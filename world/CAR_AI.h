#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/scene/BehaviourRegistry.h"

namespace world {

/// A car that drives itself round four corner points in turn: it probes the line in front of it
/// for obstacles (stopping for them, or running over a zombie when faster than 2 m/s), slows
/// into each corner and speeds up out of it, turns towards the next point, and shows its brake
/// lights, indicator and exhaust. Speeds in m/s; the speed rules count per frame.
class CAR_AI : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<CAR_AI>& c);

  engine::ObjectHandle target1, target2, target3, target4;  ///< corner points of the loop
  engine::ObjectHandle target, LastTarget;  ///< the point driven to and the one left behind
  int pCurrentPoint = 1;                    ///< index 1..4 of `target`
  bool pFlag = true;                        ///< a point switch is allowed
  float pSpeed = 0.0f;                      ///< forward speed, m/s
  float pSpeedRotate = 0.0f;                ///< turning factor per second
  float pRandomSpeed = 6.0f;                ///< cruising speed, m/s
  float pTempDistance = 0.0f, pTempDistanceLast = 0.0f;  ///< metres to `target` and `LastTarget`
  bool pContact = false;                    ///< an obstacle is ahead
  engine::ObjectHandle tempSwitch;          ///< object of the zombie collider last seen ahead
  engine::ObjectHandle objRayStart, objRayFinish;  ///< ends of the obstacle probe line
  float probeHalfWidth = 0.0f;  ///< metres; the probe also runs from both front corners (set by the model)
  engine::ObjectHandle obj_Mesh;            ///< the body: while it is on screen the details move
  engine::ObjectHandle wheel_Vector;        ///< invisible pointer giving the steering direction
  engine::ObjectHandle wheel_FL, wheel_FR;  ///< steered front wheels
  engine::ObjectHandle wheel_FL_Deco, wheel_FR_Deco, wheel_RL_Deco, wheel_RR_Deco;  ///< spinning wheels
  engine::ObjectHandle obj_Fari_Stop;       ///< brake lights
  engine::ObjectHandle obj_Fari_Povorot_Left, obj_Fari_Povorot_Right;  ///< indicators
  bool pPovorot_Right = false;              ///< the loop turns right: the right indicator is used
  engine::ObjectHandle obj_Vihlop;          ///< exhaust effect

  /// Makes the next corner point the target (after the fourth, the first).
  void switchPoint();

protected:
  void onStart() override;
  void onFrame() override;

private:
  void probe();
  void updateSpeed();
  void updateDetails(float dt);
  engine::ObjectHandle point(int index) const;
};

}  // namespace world

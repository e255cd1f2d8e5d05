#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Sequence.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace race {

/// A computer-flown opponent ("Drone_Bot_3", "_4", "_6"): a rigid body that turns towards its
/// path object every physics step and pushes itself along its forward axis (+Z), while a path
/// mover takes the path object along the racing line and so sets the pace. Its flight is
/// physical: it can be bumped, crash and fall, and then waits 5 s before it goes on from where
/// the path object is.
class Drone_bot_move : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Drone_bot_move>& c);

  engine::ObjectHandle target;          ///< the path object chased
  bool ifLive = false;                  ///< racing (false: resting, crashed or waiting)
  std::string aEngine, aCollisionProp, aCollision_a, aCollision_b;  ///< engine loop, crash, bumps
  float speed = 3.0f;                   ///< base thrust factor
  engine::ObjectHandle DroneObect;      ///< the visual model, tilted with speed and turns
  engine::ObjectHandle Obj_Motor_1, Obj_Motor_2, Obj_Motor_3, Obj_Motor_4, Obj_Motor_5, Obj_Motor_6;
  bool order = true;                    ///< a new speed sample may start
  glm::vec3 startPoint{0.0f}, finishPoint{0.0f};
  float startRot = 0.0f, finishRot = 0.0f;  ///< yaw, degrees
  float pSpeedReal = 0.0f;              ///< metres of the last 0.1-s sample × 50
  float pSpeedRot = 0.0f;               ///< yaw change of the last sample, degrees
  float distToPoint = 0.0f;             ///< metres to the path object when the sample began
  float tempSpeed = 0.0f;               ///< thrust factor of this step
  engine::ObjectHandle objSled;         ///< trail, shown while racing
  float difficulityBot = 0.0f;          ///< track number 1..6
  int pPauseTimeRand = 5;               ///< seconds a crash holds the bot

  void SetTarget(engine::ObjectHandle path);
  /// Back to the start place, resting under gravity, after the bot's start delay.
  engine::Sequence startRace(engine::ObjectHandle place);
  /// Off racing after the bot's start delay.
  engine::Sequence StartingRace();
  /// Crash: falls, and goes on from the path object 5 s later.
  engine::Sequence Detonate();
  void SetVolumeOff();
  void SetVolumeOn();

  /// Seconds the bot named `name` waits before it is placed or released.
  static double startDelay(const std::string& name);
  /// Thrust factor for the distance to the path object and the track (1..6).
  static float thrustFactor(float baseSpeed, float distance, float track);

protected:
  void onPhysicsStep() override;
  void onCollisionEnter(const engine::Collision& collision) override;

private:
  engine::Rigidbody* body() const;
  engine::AudioSource* sound() const;
  void toPath(engine::OperationName name, const engine::MessageArg& arg = {});
  void release();
  engine::Sequence speedSample();
};

}  // namespace race

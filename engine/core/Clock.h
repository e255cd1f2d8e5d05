#pragma once

#include <cstdint>

namespace engine {

/// Game time of one scene: a variable frame step, a fixed physics step, and a time scale that
/// slows both (0 stops game time and physics steps; unscaled time runs on).
class Clock {
public:
  /// Seconds by which a game or real time may fall short of a moment and still count as having
  /// reached it: times are sums of float frame steps, and 50 frames of 0.02 s add up to a hair
  /// under 1 s.
  static constexpr double kTimeTolerance = 1e-5;

  /// Physics step length in seconds of game time (default 0.02).
  float fixedStep() const { return m_fixedStep; }
  void setFixedStep(float seconds);

  /// Factor from real time to game time; negative values read as 0.
  float timeScale() const { return m_timeScale; }
  void setTimeScale(float scale);

  /// Seconds of game time since the scene started; inside a physics step, that step's time.
  double time() const { return m_inPhysicsStep ? m_physicsTime : m_time; }
  /// Seconds of real time since the scene started.
  double realtime() const { return m_realtime; }
  /// Game time of this frame, or the fixed step while a physics step runs.
  float deltaTime() const { return m_inPhysicsStep ? m_fixedStep : m_deltaTime; }
  /// Real time of this frame.
  float unscaledDeltaTime() const { return m_unscaledDeltaTime; }

  std::uint64_t frameCount() const { return m_frameCount; }
  std::uint64_t physicsStepCount() const { return m_physicsStepCount; }
  bool inPhysicsStep() const { return m_inPhysicsStep; }

  /// Frames per second the main loop aims at; 0 or less: as fast as possible.
  int targetFrameRate() const { return m_targetFrameRate; }
  void setTargetFrameRate(int fps) { m_targetFrameRate = fps; }

  /// The longest real frame time taken into account (seconds), so one long stall cannot ask
  /// for an unbounded number of physics steps.
  float maximumDeltaTime() const { return m_maximumDeltaTime; }
  void setMaximumDeltaTime(float seconds);

  /// Starts a frame of `realSeconds` and returns how many physics steps fall due in it.
  int beginFrame(float realSeconds);
  /// Brackets one physics step: time() and deltaTime() then report the step.
  void beginPhysicsStep();
  void endPhysicsStep();

private:
  float m_fixedStep = 0.02f;
  float m_timeScale = 1.0f;
  float m_maximumDeltaTime = 1.0f / 3.0f;
  int m_targetFrameRate = -1;
  double m_time = 0.0;
  double m_physicsTime = 0.0;
  double m_realtime = 0.0;
  float m_deltaTime = 0.0f;
  float m_unscaledDeltaTime = 0.0f;
  std::uint64_t m_frameCount = 0;
  std::uint64_t m_physicsStepCount = 0;
  bool m_inPhysicsStep = false;
};

}  // namespace engine

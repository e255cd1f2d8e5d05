#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Clock::setFixedStep(float seconds) {
  if (std::isfinite(seconds) && seconds > 0.0f) m_fixedStep = seconds;
}

void Clock::setTimeScale(float scale) { m_timeScale = std::isfinite(scale) ? std::max(0.0f, scale) : 0.0f; }

void Clock::setMaximumDeltaTime(float seconds) {
  if (std::isfinite(seconds) && seconds > 0.0f) m_maximumDeltaTime = seconds;
}

int Clock::beginFrame(float realSeconds) {
  const float real = std::isfinite(realSeconds) ? std::clamp(realSeconds, 0.0f, m_maximumDeltaTime) : 0.0f;
  ++m_frameCount;
  m_unscaledDeltaTime = real;
  m_realtime += real;
  m_deltaTime = real * m_timeScale;
  m_time += m_deltaTime;
  // Steps are due while a whole step fits into the game time that has passed; a small tolerance
  // keeps 50 frames of 0.02 s from losing a step to rounding.
  const double tolerance = m_fixedStep * 1e-6;
  int due = 0;
  while (m_physicsTime + m_fixedStep * (due + 1) <= m_time + tolerance) ++due;
  return due;
}

void Clock::beginPhysicsStep() {
  m_physicsTime += m_fixedStep;
  ++m_physicsStepCount;
  m_inPhysicsStep = true;
}

void Clock::endPhysicsStep() { m_inPhysicsStep = false; }

}  // namespace engine

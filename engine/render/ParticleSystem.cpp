#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Scene.h"
#include "engine/render/EnumCodecs.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void ParticleSystem::describe(ClassBuilder<ParticleSystem>& b) {
  b.field("duration", &ParticleSystem::duration)
      .field("looping", &ParticleSystem::looping)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("startColor", &ParticleSystem::startColor)
      .field("endAlpha", &ParticleSystem::endAlpha)
      .field("endSizeFactor", &ParticleSystem::endSizeFactor)
      .field("gravityModifier", &ParticleSystem::gravityModifier)
      .field("emissionRate", &ParticleSystem::emissionRate)
      .field("emissionEnabled", &ParticleSystem::emissionEnabled)
      .field("burstCount", &ParticleSystem::burstCount, 0, 10000)
      .field("maxParticles", &ParticleSystem::maxParticles, 0, 10000)
      .field("simulationSpace", &ParticleSystem::simulationSpace)
      .field("shape", &ParticleSystem::shape)
      .field("coneAngle", &ParticleSystem::coneAngle)
      .field("radius", &ParticleSystem::radius)
      .field("blend", &ParticleSystem::blend);
}

void ParticleSystem::onAwake() {
  renderWorld(scene()).particleSystems.join(*this);
  m_random.reseed(presentationSeed(scene(), serial()));
  if (playOnAwake) play();
}

void ParticleSystem::onDestroy() { renderWorld(scene()).particleSystems.leave(*this); }

void ParticleSystem::onFrame() { simulate(scene().clock().deltaTime()); }

void ParticleSystem::play() {
  // Resuming from a pause keeps the cycle time and the owed fraction, and calling this while
  // playing changes nothing.
  if (m_state == State::Stopped) {
    m_time = 0.0f;
    m_emitCarry = 0.0f;
    m_cycleEnded = false;
    if (burstCount > 0) spawn(burstCount);
  }
  m_state = State::Playing;
}

void ParticleSystem::pause() {
  if (m_state == State::Playing) m_state = State::Paused;
}

void ParticleSystem::stop(bool clearParticles) {
  m_state = State::Stopped;
  if (clearParticles) clear();
}

void ParticleSystem::clear() { m_particles.clear(); }

void ParticleSystem::emit(int count) {
  if (count > 0) spawn(count);
}

void ParticleSystem::simulate(float seconds) {
  if (m_state == State::Paused || seconds <= 0.0f) return;

  // Age and move what is out, then emit: a particle emitted now has not moved yet.
  glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
  // Local velocities turn with the emitter, so gravity is brought into its frame each step to keep
  // pointing down in the world.
  if (simulationSpace == ParticleSpace::Local) gravity = glm::inverse(transform().rotation()) * gravity;
  std::erase_if(m_particles, [&](Particle& p) {
    p.age += seconds;
    if (p.age >= p.lifetime) return true;
    // Velocity first, then position with the new velocity: from rest, a 0.1 s step at modifier 1
    // gives -0.981 m/s and a drop of 0.0981 m.
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    return false;
  });

  if (m_state != State::Playing) return;
  float emitting = seconds;  // the part of this step that lies inside the emission cycle
  if (!m_cycleEnded) {
    m_time += seconds;
    if (m_time >= duration) {
      // With duration 5, a 0.3 s step from 4.9 reaches 5.2. Looping wraps to 0.2 and emits for the
      // whole step; otherwise only the 0.1 s before the end emits. A duration of 0 ends at once
      // even when looping, leaving just the burst.
      if (looping && duration > 0.0f) {
        m_time = std::fmod(m_time, duration);
      } else {
        emitting = std::max(0.0f, seconds - (m_time - duration));
        m_time = duration;
        m_cycleEnded = true;
      }
    }
    if (emissionEnabled && emissionRate > 0.0f) {
      const float fraction = qualitySettings(scene()).current().particleFraction;
      // At 10 a second, full fraction and 0.016 s steps, each step owes 0.16; the seventh reaches
      // 1.12, emits one and carries 0.12. Without the carry, short steps would never emit. Bursts
      // and emit() are not scaled by the quality fraction.
      const float owed = emissionRate * fraction * emitting + m_emitCarry;
      const float whole = std::floor(owed);
      m_emitCarry = owed - whole;
      spawn(static_cast<int>(whole));
    }
  }
  // Checked after emission, so particles born in the last step still count. Reaching Stopped lets
  // the next play() start a new cycle.
  if (m_cycleEnded && m_particles.empty()) m_state = State::Stopped;
}

void ParticleSystem::spawn(int count) {
  // What does not fit under maxParticles is dropped, not owed. The inner max covers a limit
  // lowered below the live count: 100 allowed with 120 out gives 0, not -20.
  count = std::min(count, std::max(0, maxParticles - particleCount()));
  const Transform& t = transform();
  const bool world = simulationSpace == ParticleSpace::World;
  const glm::quat rotation = t.rotation();
  const glm::vec3 origin = t.position();
  // The tangent grows without bound towards 90 degrees, hence the stop at 89. At 45 the spread is
  // 1, so a particle from the rim leaves along (1, 0, 1), and one from the centre goes straight
  // ahead.
  const float spread = std::tan(glm::radians(std::clamp(coneAngle, 0.0f, 89.0f)));
  for (int i = 0; i < count; ++i) {
    glm::vec3 position, direction;
    if (shape == ParticleShape::Cone) {
      // Particles leave the base disc tilted outwards by how far from its centre they start.
      const glm::vec2 u = m_random.insideUnitCircle();
      position = glm::vec3(u * radius, 0.0f);
      direction = glm::normalize(glm::vec3(u * spread, 1.0f));
    } else {
      const glm::vec3 u = m_random.insideUnitSphere();
      position = u * radius;
      const float length = glm::length(u);
      // Too near the centre there is no outward direction to normalise, so the particle goes up.
      direction = length > 1e-4f ? u / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    Particle p;
    // World particles take the emitter's pose once, here, and no longer follow it; local ones stay
    // relative to it.
    p.position = world ? origin + rotation * position : position;
    p.velocity = (world ? rotation * direction : direction) * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = std::max(startLifetime, 1e-3f);
    m_particles.push_back(p);
  }
}

}  // namespace engine

#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/render/RenderList.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Where particles live once emitted.
enum class ParticleSpace {
  Local,  ///< in the emitter's space: they move with it
  World,  ///< in world space: they stay where they were emitted
};

/// The volume particles start from.
enum class ParticleShape {
  Cone,    ///< from a disc of `radius`, spreading up to `coneAngle` from the object's forward (+Z)
  Sphere,  ///< from inside a ball of `radius`, moving outwards
};

/// How particles blend into the picture.
enum class ParticleBlend { Alpha, Additive };

/// One live particle. Position and velocity are in world space or the emitter's local space
/// (see simulationSpace); metres and metres per second.
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};
  float size = 1.0f;
  float age = 0.0f;       ///< seconds since emitted
  float lifetime = 1.0f;  ///< seconds it lives
};

/// Emits and moves camera-facing particles. It simulates in its frame step in game time, with
/// or without a window, drawing from its own random generator (seeded from the scene's seed), so
/// game code may rely on isPlaying() and emission headless and the simulation's draws never
/// depend on presentation.
class ParticleSystem : public Behaviour, public RenderListed {
public:
  /// Seconds of one emission cycle.
  float duration = 5.0f;
  /// Starts again after each cycle; otherwise emission ends after `duration`.
  bool looping = true;
  /// Starts playing when it wakes.
  bool playOnAwake = true;
  /// Seconds each particle lives, metres per second it starts with, metres across.
  float startLifetime = 2.0f;
  float startSpeed = 3.0f;
  float startSize = 0.4f;
  /// [r, g, b, a] in 0..1 at birth; alpha fades to endAlpha over the lifetime.
  glm::vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
  float endAlpha = 0.0f;
  /// Size at death as a multiple of the start size.
  float endSizeFactor = 1.0f;
  /// Multiple of the downward gravity (9.81 m/s²) particles fall with.
  float gravityModifier = 0.0f;
  /// Particles per second while playing and emitting.
  float emissionRate = 10.0f;
  /// Emission on or off; particles already out live on either way.
  bool emissionEnabled = true;
  /// Particles emitted at once each time the system starts playing from stopped.
  int burstCount = 0;
  /// Live particles at most; further emission waits.
  int maxParticles = 1000;
  ParticleSpace simulationSpace = ParticleSpace::World;
  ParticleShape shape = ParticleShape::Cone;
  /// Spread of the cone in degrees from the forward axis, 0..90.
  float coneAngle = 25.0f;
  /// Radius of the cone's base disc or the sphere, metres.
  float radius = 0.5f;
  ParticleBlend blend = ParticleBlend::Alpha;

  static void describe(ClassBuilder<ParticleSystem>& builder);

  /// Starts (or resumes) playing; from stopped, the cycle begins anew and the burst is emitted.
  void play();
  /// Freezes the particles and emission until play().
  void pause();
  /// Stops emitting; particles out live on unless `clearParticles`.
  void stop(bool clearParticles = false);
  /// Removes every particle.
  void clear();
  /// Emits `count` particles now, playing or not.
  void emit(int count);
  /// Playing: started and not stopped, paused counts as playing. A non-looping system stops by
  /// itself once its cycle has ended and its last particle died.
  bool isPlaying() const { return m_state != State::Stopped; }
  bool isPaused() const { return m_state == State::Paused; }
  /// Advances the system by `seconds` (its frame step calls this with the frame's game time).
  void simulate(float seconds);

  const std::vector<Particle>& particles() const { return m_particles; }
  int particleCount() const { return static_cast<int>(m_particles.size()); }
  /// Seconds into the current cycle.
  float time() const { return m_time; }

protected:
  void onAwake() override;
  void onFrame() override;
  void onDestroy() override;

private:
  enum class State { Stopped, Playing, Paused };
  void spawn(int count);

  std::vector<Particle> m_particles;
  Random m_random;
  State m_state = State::Stopped;
  float m_time = 0.0f;
  float m_emitCarry = 0.0f;  // fraction of a particle owed to the next step
  bool m_cycleEnded = false;
};

}  // namespace engine

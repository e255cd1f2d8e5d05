/*
 * Steps scenes at 60 frames a second and checks what particle systems and trails hold afterwards:
 * counts, ages, positions and play state. Nothing is drawn, so these tests need no OpenGL context.
 * Most tests take an emitter from the fixture's helper, change its public fields, advance with
 * frames() and read the particles back. The random-number test builds private scenes instead,
 * because it compares whole runs that differ in their seed or in having particles at all.
 */
#include <glm/geometric.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::ParticleSystem;

class ParticleTest : public RenderTest {
protected:
  // The system is already playing when it comes back, as it starts on being added. The three
  // fields are set after that, so they take effect from the next stepped frame on.
  ParticleSystem& system(const std::string& name = "Dust") {
    engine::GameObject& object = scene.createObject(name);
    auto& p = object.addComponent<ParticleSystem>();
    p.emissionRate = 20.0f;
    p.startLifetime = 0.5f;
    return p;
  }
};

TEST_F(ParticleTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
  ParticleSystem& p = system();
  EXPECT_TRUE(p.isPlaying()) << "plays on awake";
  // 16 / 60 s × 20 = 5.33, so five whole particles are out and the sixth is a third done. Being
  // well between two births keeps the exact count free of rounding.
  frames(16);  // 0.27 s at 20 per second
  EXPECT_EQ(p.particleCount(), 5);
  // One second has passed in all, and 20 per second × 0.5 s gives 10 alive. The tolerance of one
  // allows for a birth or death falling on a frame boundary.
  frames(44);  // a steady state: 0.5 s of emission alive at once
  EXPECT_NEAR(p.particleCount(), 10, 1);
  for (const engine::Particle& particle : p.particles()) EXPECT_LT(particle.age, particle.lifetime);
  // Lower quality levels emit a fraction.
  engine::qualitySettings(scene).setLevel(0);
  // A full second also outlives the particles emitted at the old level, leaving 20 × 0.25 × 0.5 s
  // = 2.5.
  frames(60);
  EXPECT_NEAR(p.particleCount(), 2.5, 1.0) << "a quarter at the fastest level";
}

TEST_F(ParticleTest, PlayPauseStopAndEmission) {
  ParticleSystem& p = system();
  // The test steps 180 frames, 3 s, so with a 10 s lifetime no particle dies and the count changes
  // through emission alone.
  p.startLifetime = 10.0f;
  frames(30);
  const int count = p.particleCount();
  p.pause();
  const glm::vec3 before = p.particles().front().position;
  frames(30);
  EXPECT_TRUE(p.isPlaying()) << "paused still counts as playing";
  EXPECT_EQ(p.particleCount(), count);
  EXPECT_EQ(p.particles().front().position, before) << "paused particles hold still";
  p.play();
  p.emissionEnabled = false;
  frames(30);
  EXPECT_EQ(p.particleCount(), count) << "emission off: nothing new, nothing lost";
  p.emissionEnabled = true;
  p.stop();
  EXPECT_FALSE(p.isPlaying());
  frames(30);
  EXPECT_EQ(p.particleCount(), count) << "stopped: the particles out live on";
  // A direct emit works on a stopped system and shows in the count at once, without a frame.
  p.emit(3);
  EXPECT_EQ(p.particleCount(), count + 3);
  // One second at 20 per second would add about 20, but the cap leaves room for one more than the
  // count + 3 already out.
  p.maxParticles = count + 4;
  p.play();
  frames(60);
  EXPECT_EQ(p.particleCount(), count + 4) << "capped";
}

TEST_F(ParticleTest, OneShotSystemStopsWhenItsLastParticleDies) {
  ParticleSystem& p = system();
  p.looping = false;
  // The cycle and the helper's 0.5 s lifetime both run out within the 40 frames (0.67 s) stepped
  // below.
  p.duration = 0.5f;
  p.emissionRate = 0.0f;
  p.burstCount = 4;
  // The system has been playing since it was added, so it is stopped and played again to begin a
  // cycle with the new fields. The burst comes out inside play(), before a frame is stepped.
  p.stop();
  p.play();
  EXPECT_EQ(p.particleCount(), 4);
  frames(40);  // past the cycle, particles still alive (0.5 s)
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleTest, WorldParticlesStayBehindLocalOnesFollow) {
  ParticleSystem& world = system("World");
  ParticleSystem& local = system("Local");
  local.simulationSpace = engine::ParticleSpace::Local;
  for (ParticleSystem* p : {&world, &local}) {
    // Without speed or radius the particle stays exactly where it was born, so its position shows
    // the simulation space and nothing else.
    p->startSpeed = 0.0f;
    p->startLifetime = 10.0f;
    p->radius = 0.0f;
    p->emissionRate = 0.0f;
    p->transform().setPosition({5, 0, 0});
    // Born with the emitter at x = 5, which then moves to 10: the world particle keeps 5, the
    // local one stores its offset from the emitter, 0.
    p->emit(1);
    p->transform().setPosition({10, 0, 0});
  }
  frames(1);
  EXPECT_EQ(world.particles().front().position, glm::vec3(5, 0, 0));
  EXPECT_EQ(local.particles().front().position, glm::vec3(0.0f)) << "at the emitter, wherever it went";
}

TEST_F(ParticleTest, DrawsNeverTouchTheSceneRandomAndRepeatWithTheSeed) {
  // Runs a scene of its own for a second; the positions are the result, and the generator's final
  // state goes out through `state`.
  const auto positionsAfterASecond = [](std::uint64_t seed, bool withParticles, std::array<std::uint32_t, 4>& state) {
    engine::Log quiet;
    quiet.setEcho(false);
    engine::Scene s(quiet, seed);
    std::vector<glm::vec3> out;
    ParticleSystem* p = nullptr;
    if (withParticles) p = &s.createObject("Sparks").addComponent<ParticleSystem>();
    for (int i = 0; i < 60; ++i) s.step(1.0f / 60.0f);
    state = s.random().state();
    // The scene owns the system, so the positions are copied out before both go at the end of the
    // call.
    if (p)
      for (const engine::Particle& particle : p->particles()) out.push_back(particle.position);
    return out;
  };
  std::array<std::uint32_t, 4> plain{}, withSparks{}, again{};
  positionsAfterASecond(5, false, plain);
  const auto first = positionsAfterASecond(5, true, withSparks);
  const auto second = positionsAfterASecond(5, true, again);
  // One number drawn by the particles would leave the two states different. The last check shows
  // that the particles depend on the scene's seed all the same.
  EXPECT_EQ(plain, withSparks) << "particles drew from the scene's generator";
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  std::array<std::uint32_t, 4> ignored{};
  EXPECT_NE(positionsAfterASecond(6, true, ignored), first) << "another seed, other particles";
}

TEST_F(ParticleTest, TrailPointsLastTheirTime) {
  engine::GameObject& runner = scene.createObject("Runner");
  auto& trail = runner.addComponent<engine::TrailRenderer>();
  trail.time = 0.5f;
  for (int i = 0; i < 60; ++i) {
    runner.transform().setPosition({float(i), 0, 0});
    frames(1);
  }
  // Half a second of points: 30 frames' worth (within one frame either way).
  EXPECT_NEAR(double(trail.points().size()), 30.0, 1.0);
  EXPECT_EQ(trail.points().back().position, glm::vec3(59, 0, 0));
  trail.time = 0.0f;  // the speed trail's "off"
  // Setting the time alone removes nothing; the points go when the next frame is stepped.
  frames(1);
  EXPECT_TRUE(trail.points().empty());
  trail.time = 1.0f;
  frames(3);  // standing still: one point, not one per frame
  EXPECT_EQ(trail.points().size(), 1u);
}

}  // namespace

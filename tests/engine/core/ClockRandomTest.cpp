/*
 * Checks the two sources of repeatability in the engine core, the frame clock and the seeded
 * random generator. The clock tests feed it frame times, run the physics steps it reports as due
 * and compare counts and times with exact values. The random tests draw from fixed seeds, so a
 * failure repeats on every run. They cover the bounds of each kind of range and whether equal
 * seeds give equal sequences, also through a scene's own generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/CoreFixture.h"

using engine::Clock;
using engine::Random;

namespace {

// Runs one frame as the scene does and returns the physics steps it ran.
int runFrame(Clock& clock, float realSeconds) {
  // The clock only says how many steps are due; the caller has to begin and end each of them.
  const int due = clock.beginFrame(realSeconds);
  for (int i = 0; i < due; ++i) {
    clock.beginPhysicsStep();
    clock.endPhysicsStep();
  }
  return due;
}

struct StepCase {
  const char* name;
  float fixedStep;
  float frameSeconds;
  float timeScale;
  // Game time per frame over the step length, as the exact fraction stepsPer / framesPer.
  int stepsPer;
  int framesPer;
  int frames;
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsStepsTest : public ::testing::TestWithParam<StepCase> {};

// After every frame the steps run so far are exactly the whole steps that fit into the game time:
// no step lost or gained to rounding however long it runs.
TEST_P(PhysicsStepsTest, StepsDueNeverDrift) {
  const StepCase& c = GetParam();
  Clock clock;
  clock.setFixedStep(c.fixedStep);
  clock.setTimeScale(c.timeScale);
  std::int64_t steps = 0;
  for (int frame = 1; frame <= c.frames; ++frame) {
    steps += runFrame(clock, c.frameSeconds);
    // Integer division drops the unfinished step: at 5 / 6, four frames hold 20 / 6, so 3 whole
    // steps.
    ASSERT_EQ(steps, std::int64_t{frame} * c.stepsPer / c.framesPer) << "after frame " << frame;
  }
  EXPECT_EQ(clock.physicsStepCount(), static_cast<std::uint64_t>(steps));
  EXPECT_EQ(clock.frameCount(), static_cast<std::uint64_t>(c.frames));
}

// SlowMotion works out as 0.3 / 60 = 0.005 s of game time a frame, a quarter of a step. Several of
// these step lengths and frame times have no exact float value, which is where a running sum would
// drift.
INSTANTIATE_TEST_SUITE_P(
    Clock, PhysicsStepsTest,
    ::testing::Values(StepCase{"Frames60Steps50", 0.02f, 1.0f / 60.0f, 1.0f, 5, 6, 3000},
                      StepCase{"FramesEqualSteps", 0.02f, 0.02f, 1.0f, 1, 1, 3000},
                      StepCase{"TwoAndAHalfStepsAFrame", 0.02f, 0.05f, 1.0f, 5, 2, 2000},
                      StepCase{"Frames30Steps100", 0.01f, 1.0f / 30.0f, 1.0f, 10, 3, 900},
                      StepCase{"HalfSpeed", 0.02f, 0.02f, 0.5f, 1, 2, 3000},
                      StepCase{"SlowMotion", 0.02f, 1.0f / 60.0f, 0.3f, 1, 4, 3000},
                      StepCase{"Paused", 0.02f, 1.0f / 60.0f, 0.0f, 0, 1, 600}),
    [](const auto& info) { return std::string(info.param.name); });

// Sixty frames of 1 / 60 s add up to one real second while game time stands still. The unscaled
// delta still reports the frame's real length.
TEST(ClockTest, PausedClockKeepsRealTimeOnly) {
  Clock clock;
  clock.setTimeScale(0.0f);
  for (int i = 0; i < 60; ++i) runFrame(clock, 1.0f / 60.0f);
  EXPECT_EQ(clock.time(), 0.0);
  EXPECT_EQ(clock.deltaTime(), 0.0f);
  EXPECT_NEAR(clock.realtime(), 1.0, 1e-5);
  EXPECT_NEAR(clock.unscaledDeltaTime(), 1.0f / 60.0f, 1e-7f);
  clock.setTimeScale(-2.0f);
  EXPECT_EQ(clock.timeScale(), 0.0f) << "negative scales read as 0";
}

TEST(ClockTest, MaximumDeltaTimeCapsALongFrame) {
  struct Case {
    float cap;  // 0: the default of 1/3 s
    float frame;
    int steps;
    float gameTime;
  };
  // A 10 s frame is cut to 1 / 3 s, which holds 16 whole steps of 0.02 s. A cap of 0.1 s leaves 5,
  // and a 0.3 s frame below its cap keeps all 15.
  for (const Case& c : {Case{0.0f, 10.0f, 16, 1.0f / 3.0f}, Case{0.1f, 5.0f, 5, 0.1f}, Case{0.5f, 0.3f, 15, 0.3f}}) {
    // A fresh clock for each case, since time left over from a partial step would count towards
    // the next frame.
    Clock clock;
    if (c.cap > 0.0f) clock.setMaximumDeltaTime(c.cap);
    EXPECT_EQ(runFrame(clock, c.frame), c.steps) << c.frame;
    EXPECT_NEAR(clock.deltaTime(), c.gameTime, 1e-6f) << c.frame;
    EXPECT_NEAR(clock.time(), c.gameTime, 1e-6) << c.frame;
  }
  Clock clock;
  // Neither NaN nor a negative time may reach the running total: NaN would stay in every later
  // sum, and a negative frame would turn the clock back.
  EXPECT_EQ(runFrame(clock, std::numeric_limits<float>::quiet_NaN()), 0) << "a broken frame time adds nothing";
  EXPECT_EQ(runFrame(clock, -1.0f), 0);
  EXPECT_EQ(clock.time(), 0.0);
}

// Records the clock as a behaviour sees it inside each physics step.
class StepClockProbe : public engine::Behaviour {
public:
  std::vector<double> times;
  std::vector<float> deltas;

protected:
  void onPhysicsStep() override {
    times.push_back(scene().clock().time());
    deltas.push_back(scene().clock().deltaTime());
  }
};

// Inside a step the clock shows that step's time and length instead of the frame's. The frame
// values are back once the scene's step has returned, as the last check shows.
TEST_F(SceneTest, PhysicsStepsSeeTheirOwnTimeAndTheFixedStep) {
  auto& probe = scene.createObject("Probe").addComponent<StepClockProbe>();
  frames(6);  // 0.1 s: steps at 0.02 .. 0.10
  ASSERT_EQ(probe.times.size(), 5u);
  for (std::size_t i = 0; i < probe.times.size(); ++i) {
    EXPECT_NEAR(probe.times[i], 0.02 * static_cast<double>(i + 1), 1e-6);
    EXPECT_FLOAT_EQ(probe.deltas[i], 0.02f);
  }
  EXPECT_NEAR(scene.clock().deltaTime(), kFrame, 1e-7f) << "outside a step: the frame's time";
}

// The first bound is included and the second is not, whichever is greater: (10, 5) draws 6 to 10.
// Equal bounds give that one value.
struct IntRangeCase {
  const char* name;
  int a;
  int b;
  int lowest;
  int highest;
  bool reachesEnds;  // small enough to see every end within the draws
  friend void PrintTo(const IntRangeCase& c, std::ostream* os) { *os << c.name; }
};

class IntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRangeTest, DrawsFromAUpToButNotIncludingB) {
  const IntRangeCase& c = GetParam();
  Random random(11);
  std::set<int> seen;
  for (int i = 0; i < 4000; ++i) {
    const int v = random.range(c.a, c.b);
    ASSERT_GE(v, c.lowest);
    ASSERT_LE(v, c.highest);
    seen.insert(v);
  }
  // The count of values is worked out only for small ranges, as highest - lowest + 1 would
  // overflow an int for the whole-int cases.
  if (c.reachesEnds) {
    EXPECT_EQ(*seen.begin(), c.lowest);
    EXPECT_EQ(*seen.rbegin(), c.highest);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1)) << "every value comes up";
  }
}

// The whole-int cases span 2^32 - 1 values, more than an int can hold, so a width computed as an
// int would overflow.
INSTANTIATE_TEST_SUITE_P(
    Random, IntRangeTest,
    ::testing::Values(IntRangeCase{"ZeroToTwo", 0, 2, 0, 1, true}, IntRangeCase{"ZeroToTen", 0, 10, 0, 9, true},
                      IntRangeCase{"AroundZero", -3, 3, -3, 2, true}, IntRangeCase{"OneWide", 5, 6, 5, 5, true},
                      IntRangeCase{"Empty", 7, 7, 7, 7, true},
                      IntRangeCase{"Reversed", 10, 5, 6, 10, true},
                      IntRangeCase{"WholeInt", INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1, false},
                      IntRangeCase{"WholeIntReversed", INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct FloatRangeCase {
  const char* name;
  float a;
  float b;
  friend void PrintTo(const FloatRangeCase& c, std::ostream* os) { *os << c.name; }
};

class FloatRangeTest : public ::testing::TestWithParam<FloatRangeCase> {};

TEST_P(FloatRangeTest, DrawsWithinBothBoundsAndSpreadsOverThem) {
  const FloatRangeCase& c = GetParam();
  const float lo = std::min(c.a, c.b);
  const float hi = std::max(c.a, c.b);
  Random random(5);
  // Starting each extreme at the opposite bound lets the first draw replace it.
  float least = hi;
  float most = lo;
  for (int i = 0; i < 4000; ++i) {
    const float v = random.range(c.a, c.b);
    ASSERT_GE(v, lo);
    ASSERT_LE(v, hi);
    least = std::min(least, v);
    most = std::max(most, v);
  }
  // The draws must come within 1 % of the width of either end: for -5 to 5, down to -4.9 and up to
  // 4.9. For the Point case the margin is 0, so the draws must be exactly 2.
  EXPECT_LE(least, lo + 0.01f * (hi - lo));
  EXPECT_GE(most, hi - 0.01f * (hi - lo));
}

INSTANTIATE_TEST_SUITE_P(Random, FloatRangeTest,
                         ::testing::Values(FloatRangeCase{"Unit", 0.0f, 1.0f}, FloatRangeCase{"Symmetric", -5.0f, 5.0f},
                                           FloatRangeCase{"Reversed", 10.0f, -10.0f},
                                           FloatRangeCase{"Narrow", 0.1f, 0.3f}, FloatRangeCase{"Point", 2.0f, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The top draw of value() is exactly 1, where a + (b - a) * 1 rounds a step past b for some bounds.
TEST(RandomTest, TopDrawStaysWithinTheBounds) {
  constexpr std::uint64_t kTopFirst = 19333426;  // a seed whose first value() is 1
  Random probe(kTopFirst);
  // If the generator's sequence changes, this stops the test instead of letting it pass without
  // meeting the top draw.
  ASSERT_EQ(probe.value(), 1.0f);
  struct Bounds {
    float a, b;
  };
  for (const Bounds& c : {Bounds{-0.7f, 0.4f}, Bounds{-2.5f, -0.3f}, Bounds{0.4f, -0.7f}, Bounds{-0.3f, -2.5f}}) {
    // Only the first draw is known to be the top one, so each pair of bounds starts again from the
    // seed.
    Random random(kTopFirst);
    const float v = random.range(c.a, c.b);
    EXPECT_GE(v, std::min(c.a, c.b)) << c.a << ", " << c.b;
    EXPECT_LE(v, std::max(c.a, c.b)) << c.a << ", " << c.b;
  }
}

// A mix of every kind of draw, to compare two generators by.
std::vector<float> drawMix(Random& random) {
  std::vector<float> out;
  for (int i = 0; i < 200; ++i) {
    out.push_back(static_cast<float>(random.range(0, 1000)));
    out.push_back(random.range(-1.0f, 1.0f));
    out.push_back(random.value());
    out.push_back(random.insideUnitSphere().x);
    out.push_back(random.insideUnitCircle().y);
  }
  return out;
}

TEST(RandomTest, SameSeedSameDrawsDifferentSeedsDiffer) {
  Random a(42);
  Random b(42);
  EXPECT_EQ(drawMix(a), drawMix(b));
  // Equal states mean that the two would go on agreeing after the draws compared here.
  EXPECT_EQ(a.state(), b.state());

  // 1 << 32 has the same low 32 bits as 0, so a generator that used only half of the seed would
  // repeat a run here.
  const std::vector<std::uint64_t> seeds = {0, 1, 2, 42, 1ull << 32, ~0ull};
  std::vector<std::vector<float>> runs;
  for (std::uint64_t seed : seeds) {
    Random r(seed);
    runs.push_back(drawMix(r));
  }
  for (std::size_t i = 0; i < runs.size(); ++i)
    for (std::size_t j = i + 1; j < runs.size(); ++j) EXPECT_NE(runs[i], runs[j]) << seeds[i] << " vs " << seeds[j];

  a.reseed(42);
  Random fresh(42);
  EXPECT_EQ(drawMix(a), drawMix(fresh)) << "reseeding starts the sequence over";
}

// Scene one draws its whole mix before scene two starts. Were the generator shared, the second mix
// would differ from the plain one.
TEST(RandomTest, SceneDrawsFollowTheSceneSeed) {
  engine::Log log;
  log.setEcho(false);
  engine::Scene one(log, 99);
  engine::Scene two(log, 99);
  Random plain(99);
  const std::vector<float> expected = drawMix(plain);
  EXPECT_EQ(drawMix(one.random()), expected);
  EXPECT_EQ(drawMix(two.random()), expected);
}

TEST(RandomTest, PointsInsideTheUnitShapesStayInside) {
  Random random(3);
  float longest = 0.0f;
  for (int i = 0; i < 2000; ++i) {
    const float sphere = glm::length(random.insideUnitSphere());
    const float circle = glm::length(random.insideUnitCircle());
    ASSERT_LE(sphere, 1.0f + 1e-6f);
    ASSERT_LE(circle, 1.0f + 1e-6f);
    longest = std::max(longest, std::max(sphere, circle));
  }
  // Without this, points bunched around the centre would pass as well. One far point from either
  // shape is enough.
  EXPECT_GT(longest, 0.95f);
}

}  // namespace

// One hour of game time headless, in location 1 with the drone flying a loop and crashing now and
// then, and in the quadcopter sandbox: the heap must not grow by more than 2 MiB after minute 5,
// and the live objects and timed sequences must stop rising. Slow (minutes); prints its figures.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "apps/propstorm/GameClasses.h"
#include "engine/app/Game.h"
#include "tests/drone/FlightPresets.h"
#include "tests/engine/store/TempDir.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;  // at the headless frame time of 1/60 s
constexpr std::size_t kAllowedGrowth = 2u << 20;

std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

struct Sample {
  int minute;
  std::size_t heap, objects, sequences;
};

// Plays `minutes` of scene `index`, calling `drive(frame)` before each frame, and samples the
// process at every minute.
std::vector<Sample> play(int index, int minutes, void (*drive)(engine::InputState&, long frame)) {
  testing_support::TempDir saves;
  engine::Log log;
  log.setEcho(false);
  engine::BehaviourRegistry registry;
  propstorm::registerGameClasses(registry);
  engine::GameOptions options;
  options.contentRoot = PROPSTORM_SOURCE_DIR "/content";
  options.saveDirectory = saves.path();
  options.seed = 11;
  engine::Game game(registry, options, log);
  drone_test::presetFlightKeys(game.store());
  EXPECT_TRUE(game.loadScene(index)) << testing::PrintToString(log.errors());
  std::vector<Sample> samples;
  for (long frame = 0; frame <= static_cast<long>(minutes) * kFramesPerMinute; ++frame) {
    if (frame % kFramesPerMinute == 0)
      samples.push_back({static_cast<int>(frame / kFramesPerMinute), heapInUse(), game.scene().objectCount(),
                         game.scene().sequences().count()});
    drive(game.input(), frame);
    game.step();
  }
  return samples;
}

// A loop a few metres up (climb, roll, yaw, roll back), and every 90 s the throttle cut for 6 s,
// so the drone falls, crashes and starts again.
void flyLoopAndCrash(engine::InputState& input, long frame) {
  const long inCycle = frame % (90 * 60);
  const bool falling = inCycle >= 84 * 60;
  const int phase = static_cast<int>((frame / 180) % 4);
  input.setAxis("Vertical key", falling ? 0.0f : (phase == 0 ? 0.3f : 0.05f));
  input.setAxis("Horizontal_key2", phase == 1 ? 0.4f : (phase == 3 ? -0.4f : 0.0f));
  input.setAxis("Horizontal_key", phase == 2 ? 0.3f : 0.0f);
}

void handsOff(engine::InputState&, long) {}

void expectSteady(const std::vector<Sample>& samples, const char* what) {
  ASSERT_GT(samples.size(), 5u);
  for (const Sample& s : samples)
    if (s.minute == 5 || s.minute == 30 || s.minute == 60 || &s == &samples.back())
      std::printf("%s minute %d: heap %.2f MiB, %zu objects, %zu sequences\n", what, s.minute, s.heap / 1048576.0,
                  s.objects, s.sequences);
  const Sample& atFive = samples[5];
  const Sample& last = samples.back();
  EXPECT_LE(last.heap, atFive.heap + kAllowedGrowth) << what << ": the heap grew after minute 5";
  // Rising means the last half hour holds more than the most the first half ever held.
  const auto half = samples.begin() + static_cast<long>(std::max<std::size_t>(6, samples.size() / 2));
  std::size_t objectsBefore = 0, sequencesBefore = 0;
  for (auto s = samples.begin() + 5; s != half; ++s) {
    objectsBefore = std::max(objectsBefore, s->objects);
    sequencesBefore = std::max(sequencesBefore, s->sequences);
  }
  EXPECT_LE(last.objects, objectsBefore) << what << ": the live objects keep rising";
  EXPECT_LE(last.sequences, sequencesBefore) << what << ": the live timed sequences keep rising";
}

int soakMinutes() {
  // Shorter runs for trying the test out; the check needs at least ten minutes.
  const char* text = std::getenv("PROPSTORM_SOAK_MINUTES");
  return text ? std::max(10, std::atoi(text)) : 60;
}

TEST(Soak, LocationOneWithTheDroneLoopingAndCrashingKeepsItsMemory) {
  expectSteady(play(1, soakMinutes(), flyLoopAndCrash), "location 1");
}

TEST(Soak, TestGroundWithTheDroneLoopingAndCrashingKeepsItsMemory) {
  expectSteady(play(6, soakMinutes(), flyLoopAndCrash), "test ground");
}

TEST(Soak, QuadcopterSandboxKeepsItsMemory) { expectSteady(play(4, soakMinutes(), handsOff), "sandbox"); }

}  // namespace

// One hour of game time headless, in location 1 with the gate pilot racing track 1 and crashing
// when it lets go, on the flight test ground with the drone flying a loop and crashing now and
// then, and in the quadcopter sandbox: the heap must not grow by more than 2 MiB after minute 5,
// and the live objects and timed sequences must stop rising. Slow (minutes); prints its figures.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "apps/propstorm/GameClasses.h"
#include "drone/Drone_controleNew.h"
#include "engine/app/Game.h"
#include "foundation/SceneMessages.h"
#include "menu/FirstRun.h"
#include "menu/GarageConfig.h"
#include "race/GatePilot.h"
#include "tests/drone/FlightPresets.h"
#include "tests/engine/store/TempDir.h"

namespace {

constexpr int kFramesPerSecond = 60;  // at the headless frame time of 1/60 s
constexpr int kFramesPerMinute = 60 * kFramesPerSecond;
constexpr std::size_t kAllowedGrowth = 2u << 20;

std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

struct Sample {
  int minute;
  std::size_t heap, objects, sequences;
};

// What the drone did: metres flown more than 2 m above where it started, and crashes.
struct Flight {
  double metresUp = 0.0;
  int crashes = 0;
  std::optional<glm::vec3> last;
  float groundY = 0.0f;
  bool wasDead = true;
  bool wasAlive = false;

  void follow(engine::Scene& scene) {
    engine::GameObject* drone = scene.find("Drone");
    const auto* control = drone ? drone->getComponent<drone::Drone_controleNew>() : nullptr;
    if (!control) {
      last.reset();
      return;
    }
    const glm::vec3 at = drone->transform().position();
    if (!last) groundY = at.y;
    else if (at.y > groundY + 2.0f) metresUp += glm::length(at - *last);
    last = at;
    if (control->pDead && !wasDead && wasAlive) ++crashes;
    wasAlive = wasAlive || !control->pDead;
    wasDead = control->pDead;
  }
};

using Drive = std::function<void(engine::Game&, long frame)>;

// Plays `minutes` of scene `index` from a player's first start, calling `drive(game, frame)`
// before each frame, and samples the process at every minute.
std::vector<Sample> play(int index, int minutes, const Drive& drive, Flight& flight) {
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
  // The starting coins too: a drone without coins stays on the ground.
  const menu::GarageConfig garage = menu::readGarageConfig(game.files().readJson("garage.json"), "garage.json", log);
  menu::writeFirstRunValues(game.store(), engine::InputDevicePresence{}, garage.startingCoins);
  drone_test::presetFlightKeys(game.store());
  EXPECT_TRUE(game.loadScene(index)) << testing::PrintToString(log.errors());
  std::vector<Sample> samples;
  for (long frame = 0; frame <= static_cast<long>(minutes) * kFramesPerMinute; ++frame) {
    if (frame % kFramesPerMinute == 0)
      samples.push_back({static_cast<int>(frame / kFramesPerMinute), heapInUse(), game.scene().objectCount(),
                         game.scene().sequences().count()});
    drive(game, frame);
    game.step();
    flight.follow(game.scene());
  }
  return samples;
}

// A loop a few metres up (climb, roll, yaw, roll back), and every 90 s the throttle cut for 6 s,
// so the drone falls, crashes and starts again.
void flyLoopAndCrash(engine::Game& game, long frame) {
  engine::InputState& input = game.input();
  const long inCycle = frame % (90 * kFramesPerSecond);
  const bool falling = inCycle >= 84 * kFramesPerSecond;
  const int phase = static_cast<int>((frame / 180) % 4);
  input.setAxis("Vertical key", falling ? 0.0f : (phase == 0 ? 0.3f : 0.05f));
  input.setAxis("Horizontal_key2", phase == 1 ? 0.4f : (phase == 3 ? -0.4f : 0.0f));
  input.setAxis("Horizontal_key", phase == 2 ? 0.3f : 0.0f);
}

// A race of track 1 every minute, location 1 loaded afresh: the track chosen, gold, the gate
// pilot flying the gates for 40 s, then the sticks let go, so the drone falls and crashes.
void raceWithTheGatePilot(engine::Game& game, long frame) {
  const long inCycle = frame % kFramesPerMinute;
  engine::Scene& scene = game.scene();
  if (inCycle == 0 && frame > 0) game.requestScene(1);
  if (inCycle == 1 * kFramesPerSecond)
    foundation::sendTo(scene, "Button - Track_1", "Press", {}, foundation::Scope::Object);
  const bool engage = inCycle == 5 * kFramesPerSecond, release = inCycle == 45 * kFramesPerSecond;
  if (engage) foundation::sendTo(scene, "Button - High", "Press", {}, foundation::Scope::Object);
  if (engage || release) {
    engine::GameObject* drone = scene.find("Drone");
    if (auto* pilot = drone ? drone->getComponent<race::GatePilot>() : nullptr) pilot->engaged = engage;
    if (release)
      for (const char* axis : {"Vertical key", "Horizontal_key", "Vertical key2", "Horizontal_key2"})
        game.input().setAxis(axis, 0.0f);
  }
}

void handsOff(engine::Game&, long) {}

void expectSteady(const std::vector<Sample>& samples, const char* what) {
  ASSERT_GT(samples.size(), 5u);
  for (const Sample& s : samples)
    if (s.minute == 5 || s.minute == 30 || s.minute == 60 || &s == &samples.back())
      std::printf("%s minute %d: heap %.2f MiB, %zu objects, %zu sequences\n", what, s.minute, s.heap / 1048576.0,
                  s.objects, s.sequences);
  const Sample& atFive = samples[5];
  const Sample& last = samples.back();
  EXPECT_LE(last.heap, atFive.heap + kAllowedGrowth) << what << ": the heap grew after minute 5";
  // Rising means even the quietest minute of the last half holds more than the busiest minute of
  // the first half after minute 5: a crash's short sequences may be alive at any one sample.
  const auto half = samples.begin() + static_cast<long>(std::max<std::size_t>(6, samples.size() / 2));
  std::size_t objectsBefore = 0, sequencesBefore = 0;
  for (auto s = samples.begin() + 5; s != half; ++s) {
    objectsBefore = std::max(objectsBefore, s->objects);
    sequencesBefore = std::max(sequencesBefore, s->sequences);
  }
  std::size_t objectsAfter = SIZE_MAX, sequencesAfter = SIZE_MAX;
  for (auto s = half; s != samples.end(); ++s) {
    objectsAfter = std::min(objectsAfter, s->objects);
    sequencesAfter = std::min(sequencesAfter, s->sequences);
  }
  EXPECT_LE(objectsAfter, objectsBefore) << what << ": the live objects keep rising";
  EXPECT_LE(sequencesAfter, sequencesBefore) << what << ": the live timed sequences keep rising";
}

// The drone flew and crashed through the whole run, not just once.
void expectFlown(const Flight& flight, int minutes, const char* what) {
  std::printf("%s: %.0f m flown above 2 m, %d crashes in %d minutes\n", what, flight.metresUp, flight.crashes, minutes);
  EXPECT_GT(flight.metresUp, 100.0 * minutes) << what << ": the drone hardly flew";
  EXPECT_GE(flight.crashes, minutes / 3) << what << ": the drone did not crash now and then";
}

int soakMinutes() {
  // Shorter runs for trying the test out; the check needs at least ten minutes.
  const char* text = std::getenv("PROPSTORM_SOAK_MINUTES");
  return text ? std::max(10, std::atoi(text)) : 60;
}

TEST(Soak, LocationOneRacedByTheGatePilotAndCrashedKeepsItsMemory) {
  Flight flight;
  expectSteady(play(1, soakMinutes(), raceWithTheGatePilot, flight), "location 1");
  expectFlown(flight, soakMinutes(), "location 1");
}

TEST(Soak, TestGroundWithTheDroneLoopingAndCrashingKeepsItsMemory) {
  Flight flight;
  expectSteady(play(6, soakMinutes(), flyLoopAndCrash, flight), "test ground");
  expectFlown(flight, soakMinutes(), "test ground");
}

TEST(Soak, QuadcopterSandboxKeepsItsMemory) {
  Flight flight;
  expectSteady(play(4, soakMinutes(), handsOff, flight), "sandbox");
}

}  // namespace

// A session fed to the input state as the window's devices feed it, recorded, and played back
// from its file in fresh games.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/propstorm/GameClasses.h"
#include "apps/propstorm/scenario/Scenario.h"
#include "apps/propstorm/scenario/SessionRecorder.h"
#include "engine/app/Game.h"
#include "menu/FirstRun.h"
#include "menu/GarageConfig.h"
#include "tests/drone/FlightPresets.h"
#include "tests/engine/store/TempDir.h"

namespace {

using nlohmann::json;
constexpr int kFlightTestGround = 6;

class SessionRecordingTest : public ::testing::Test {
protected:
  void SetUp() override {
    log.setEcho(false);
    propstorm::registerGameClasses(registry);
  }

  engine::GameOptions options(const std::string& saves) {
    engine::GameOptions o;
    o.contentRoot = PROPSTORM_SOURCE_DIR "/content";
    o.saveDirectory = folder / saves;
    o.seed = 5;
    return o;
  }

  // Seven seconds on the flight test ground: a climb on "w", a dash forward on "up" with a tap
  // of "c" in the same frame as its release, and the pointer swept several times a frame.
  void playAndRecord(const std::filesystem::path& file) {
    engine::Game game(registry, options("recording"), log);
    // As the game starts: the first-run values, then the keyboard build the drone tests fly.
    const menu::GarageConfig garage = menu::readGarageConfig(game.files().readJson("garage.json"), "garage.json", log);
    menu::writeFirstRunValues(game.store(), engine::InputDevicePresence{}, garage.startingCoins);
    drone_test::presetFlightKeys(game.store());
    propstorm::SessionRecorder recorder(game, kFlightTestGround);
    ASSERT_TRUE(game.loadScene(kFlightTestGround));
    engine::InputState& input = game.input();
    for (int frame = 0; frame < 420; ++frame) {
      if (frame == 210) input.setKey("w", true);
      if (frame == 300) input.setKey("w", false);
      if (frame == 300) input.setKey("up", true);
      if (frame == 390) {
        input.setKey("up", false);
        input.setKey("c", true);
        input.setKey("c", false);
      }
      if (frame >= 100 && frame < 110)
        for (int move = 0; move < 3; ++move) input.setMouse({100.0f + frame + move, 50.0f}, 0);
      game.step();
      recorder.afterFrame();
    }
    recordedHash = recorder.stateHash();
    ASSERT_TRUE(recorder.write(file));
  }

  // Plays a scenario file in a fresh game and save folder; its output, and whether it ran true.
  std::string replay(const std::filesystem::path& file, bool& ran) {
    const auto scenario = propstorm::readScenario(file.string(), registry, log);
    EXPECT_TRUE(scenario.has_value()) << testing::PrintToString(log.errors());
    if (!scenario) return {};
    engine::GameOptions o = options("replay" + std::to_string(replays++));
    o.seed = scenario->seed.value_or(0);
    if (scenario->frameTime) o.frameTime = *scenario->frameTime;
    engine::Game game(registry, o, log);
    std::stringstream out;
    ran = propstorm::runScenario(game, *scenario, out);
    return out.str();
  }

  static std::vector<json> lines(const std::string& output) {
    std::vector<json> parsed;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) parsed.push_back(json::parse(line));
    return parsed;
  }

  engine::Log log;
  engine::BehaviourRegistry registry;
  testing_support::TempDir folder;
  std::string recordedHash;
  int replays = 0;
};

TEST_F(SessionRecordingTest, ReplaysMeetTheRecordedStateAndEachOther) {
  const std::filesystem::path file = folder / "session.json";
  playAndRecord(file);
  ASSERT_FALSE(HasFailure());

  const json recorded = json::parse(std::ifstream(file));
  EXPECT_EQ(recorded["scene"], kFlightTestGround);
  EXPECT_EQ(recorded["seed"], 5);
  EXPECT_EQ(recorded["store"]["isGameInput_Pref"], 3) << "the store keys the session started with";
  EXPECT_GT(recorded["coins"], 0) << "the starting coins, without which the drone stays grounded";
  int mouseEvents = 0, cEvents = 0;
  for (const json& e : recorded["timeline"]) {
    mouseEvents += e.contains("mouse");
    cEvents += e.value("key", "") == "c";
  }
  EXPECT_EQ(mouseEvents, 10) << "one pointer position per frame it moved in";
  EXPECT_EQ(cEvents, 2) << "a press and release within one frame both stay";

  bool firstRan = false, secondRan = false;
  const std::string first = replay(file, firstRan);
  const std::string second = replay(file, secondRan);
  EXPECT_TRUE(firstRan);
  EXPECT_TRUE(secondRan);
  EXPECT_EQ(first, second);
  const std::vector<json> out = lines(first);
  ASSERT_GE(out.size(), 8u);
  EXPECT_EQ(out.back()["stateHash"], recordedHash);
  EXPECT_EQ(out.back()["sameAsRecorded"], true);
  EXPECT_EQ(out.back()["frames"], 420);
  // The keys flew the drone: it ends metres away from where it stood.
  const json& start = out.front();
  json end;
  for (const json& line : out)
    if (line.value("object", "") == "Drone") end = line;
  ASSERT_EQ(start["object"], "Drone");
  const float moved = std::hypot(end["position"][0].get<float>() - start["position"][0].get<float>(),
                                 end["position"][1].get<float>() - start["position"][1].get<float>(),
                                 end["position"][2].get<float>() - start["position"][2].get<float>());
  EXPECT_GT(moved, 2.0f);
}

TEST_F(SessionRecordingTest, AReplayThatPartsWaysSaysSoAndFails) {
  const std::filesystem::path file = folder / "session.json";
  playAndRecord(file);
  ASSERT_FALSE(HasFailure());
  // The climb's key released one frame later than it was.
  json recorded = json::parse(std::ifstream(file));
  for (json& e : recorded["timeline"])
    if (e.value("key", "") == "w" && e["down"] == false) e["at"] = e["at"].get<double>() + recorded["frameTime"].get<double>();
  std::ofstream(file) << recorded.dump();

  bool ran = true;
  const std::vector<json> out = lines(replay(file, ran));
  EXPECT_FALSE(ran);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back()["sameAsRecorded"], false);
  EXPECT_NE(out.back()["stateHash"], recordedHash);
  const std::vector<std::string> errors = log.errors();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("session.json: /stateHash: the replay ended in state"), std::string::npos);
}

}  // namespace

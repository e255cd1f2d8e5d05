#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apps/propstorm/GameClasses.h"
#include "engine/anim/Animation.h"
#include "engine/app/Game.h"
#include "engine/input/InputState.h"
#include "tests/engine/store/TempDir.h"

namespace race_test {
namespace {

int sceneIndex(const char* file) {
  std::ifstream list(PROPSTORM_CONTENT_DIR "/scenes/scenes.json");
  const auto scenes = nlohmann::json::parse(list)["scenes"];
  const auto found = std::find(scenes.begin(), scenes.end(), file);
  return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

struct Recording {
  Recording() {
    log.setEcho(false);
    engine::GameOptions options;
    options.contentRoot = PROPSTORM_CONTENT_DIR;
    options.saveDirectory = dir.path();
    options.frameTime = 1.0f / 60.0f;
    game = std::make_unique<engine::Game>(propstorm::gameClasses(), options, log);
  }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) game->step();
  }
  void press(const char* key) {
    engine::InputState& input = *game->scene().service<engine::InputState>();
    input.setKey(key, true);
    run(0.1);
    input.setKey(key, false);
  }
  glm::vec3 at(const char* name) { return game->scene().find(name)->transform().position(); }

  testing_support::TempDir dir;
  engine::Log log;
  std::unique_ptr<engine::Game> game;
};

// The opponents fly their loop and the operator's keys slow the game and fly the camera; once the
// scene is left, the next one runs at full speed.
TEST(RecordingScene, FilmsTheOpponentsAndLeavesTheGameAtFullSpeed) {
  Recording r;
  ASSERT_TRUE(r.game->loadScene(sceneIndex("scenes/recording.json"))) << testing::PrintToString(r.log.errors());
  r.run(1.0);
  for (const char* bot : {"Drone_Bot_3", "Drone_Bot_4", "Drone_Bot_6"}) ASSERT_NE(r.game->scene().find(bot), nullptr) << bot;
  const glm::vec3 bot = r.at("Drone_Bot_4"), camera = r.at("CameraDyn");
  r.press("4");
  r.run(3.0);
  EXPECT_TRUE(r.game->scene().find("CameraDyn")->getComponent<engine::Animation>()->isPlaying("anim1"));
  EXPECT_GT(glm::distance(r.at("CameraDyn"), camera), 1.0f);
  EXPECT_GT(glm::distance(r.at("Drone_Bot_4"), bot), 10.0f);
  r.press("1");
  r.run(1.0);
  EXPECT_LT(r.game->scene().clock().timeScale(), 0.2f);
  EXPECT_TRUE(r.log.errors().empty()) << testing::PrintToString(r.log.errors());

  ASSERT_TRUE(r.game->loadScene(sceneIndex("scenes/characters.json")));
  r.run(0.5);
  EXPECT_FLOAT_EQ(r.game->scene().clock().timeScale(), 1.0f);
}

}  // namespace
}  // namespace race_test

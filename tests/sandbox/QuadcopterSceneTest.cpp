#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apps/propstorm/GameClasses.h"
#include "engine/app/Game.h"
#include "engine/render/RenderClasses.h"
#include "engine/ui/UiClasses.h"
#include "sandbox/Altimeter.h"
#include "sandbox/ReadOutScript.h"

namespace sandbox {
namespace {

int sandboxSceneIndex() {
  std::ifstream file("content/scenes/scenes.json");
  const auto list = nlohmann::json::parse(file)["scenes"];
  const auto found = std::find(list.begin(), list.end(), "scenes/quadcopter.json");
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The shipped scene: with the PID controller switched on the craft climbs from the pad to its
// 20 m target and stays there.
TEST(QuadcopterSceneTest, PidHoldsTheCraftAtItsTargetAltitude) {
  engine::Log log;
  log.setEcho(false);
  engine::BehaviourRegistry registry;
  propstorm::registerGameClasses(registry);
  // The game's list may not carry the render and interface classes yet; the scene needs them.
  if (!registry.find("Camera")) engine::registerRenderClasses(registry);
  if (!registry.find("UiRect")) engine::registerUiClasses(registry);
  engine::GameOptions options;
  options.contentRoot = "content";
  options.saveDirectory = std::filesystem::temp_directory_path() / "propstorm-sandbox-test";
  options.frameTime = 1.0f / 60.0f;
  engine::Game game(registry, options, log);
  ASSERT_TRUE(game.loadScene(sandboxSceneIndex())) << (log.errors().empty() ? "" : log.errors().front());

  game.step();
  engine::GameObject* panel = game.scene().find("ReadOut");
  ASSERT_NE(panel, nullptr);
  panel->getComponent<ReadOutScript>()->CycleAttControl();
  const auto* altimeter = game.scene().find("Sensors")->getComponent<Altimeter>();
  for (int frame = 0; frame < 30 * 60; ++frame) game.step();  // the climb and its settling
  float lowest = 1e9f, highest = -1e9f;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    game.step();
    lowest = std::min(lowest, altimeter->altitude);
    highest = std::max(highest, altimeter->altitude);
  }
  EXPECT_GT(lowest, 19.5f);
  EXPECT_LT(highest, 20.5f);
  EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace sandbox

// Scenario files as a bug report might bring them: each input is read as a scenario with every
// class of the game registered, and one that reads is run for a few frames on a small scene of
// its own, so that what was accepted is also applied.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "apps/propstorm/GameClasses.h"
#include "apps/propstorm/scenario/Scenario.h"
#include "engine/app/Game.h"
#include "engine/scene/JsonFile.h"

namespace {

namespace fs = std::filesystem;

// A content folder with one small scene (a drone-like body with children, a parent of numbered
// children) and one prefab, removed when the process ends.
struct Setup {
  Setup() : root(fs::temp_directory_path() / ("propstorm-fuzz-scenario-" + std::to_string(::getpid()))) {
    log.setEcho(false);
    propstorm::registerGameClasses(registry);
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "prefabs");
    std::ofstream(root / "scenes/scenes.json") << R"({"scenes": ["scenes/small.json"]})";
    std::ofstream(root / "scenes/small.json") << R"({"objects": [
        {"name": "Drone", "components": [{"class": "BoxCollider"}, {"class": "Rigidbody"}],
         "children": [{"name": "Body", "transform": {"position": [0, 1, 0]}}]},
        {"name": "Check_Finish_all", "children": [{"name": "Start"}, {"name": "Start"}]},
        {"name": "Ground", "transform": {"position": [0, -1, 0], "scale": [50, 1, 50]},
         "components": [{"class": "BoxCollider"}]}]})";
    std::ofstream(root / "prefabs/marker.json") << R"({"name": "Marker"})";
  }
  ~Setup() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path root;
  engine::Log log;
  engine::BehaviourRegistry registry;
};

// At most this many frames of each input: enough for every entry due early to act.
constexpr int kFrames = 6;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  setup.log.clear();
  const engine::JsonDocument document = engine::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!document.ok()) return 0;
  std::optional<propstorm::Scenario> scenario =
      propstorm::parseScenario(document.value, "fuzz.json", setup.registry, setup.log);
  if (!scenario) return 0;

  engine::GameOptions options;
  options.contentRoot = setup.root;
  options.saveDirectory = setup.root / "save";
  options.seed = scenario->seed.value_or(0);
  if (scenario->frameTime) options.frameTime = *scenario->frameTime;
  scenario->seconds = std::min(scenario->seconds, kFrames * static_cast<double>(options.frameTime));
  {
    engine::Game game(setup.registry, options, setup.log);
    std::stringstream out;
    propstorm::runScenario(game, *scenario, out);
  }
  // Each input starts from a fresh save.
  std::error_code ec;
  fs::remove_all(options.saveDirectory, ec);
  return 0;
}

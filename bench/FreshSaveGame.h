#pragma once
// A headless game of all the game's classes on a save folder of its own, made empty for it and
// removed with it, for the benchmarks that measure whole game sessions.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "apps/propstorm/GameClasses.h"
#include "engine/app/Game.h"

namespace bench {

// This checkout's content folder, from the build.
inline std::filesystem::path contentRoot() { return PROPSTORM_CONTENT_DIR; }

struct FreshSaveGame {
  engine::Log log;
  engine::BehaviourRegistry registry;
  std::filesystem::path saveDir;
  std::unique_ptr<engine::Game> game;

  // `name` names the save folder made under the system's temporary folder.
  explicit FreshSaveGame(const std::string& name) {
    log.setEcho(false);
    propstorm::registerGameClasses(registry);
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::abort();
    saveDir = pattern;
  }
  ~FreshSaveGame() {
    game.reset();
    std::filesystem::remove_all(saveDir);
  }
  FreshSaveGame(const FreshSaveGame&) = delete;
  FreshSaveGame& operator=(const FreshSaveGame&) = delete;

  // Options for a game on this checkout's content and this save folder.
  engine::GameOptions gameOptions(std::uint64_t seed) const {
    engine::GameOptions options;
    options.contentRoot = contentRoot();
    options.saveDirectory = saveDir;
    options.seed = seed;
    return options;
  }
  void startGame(const engine::GameOptions& options) {
    game = std::make_unique<engine::Game>(registry, options, log);
  }
};

}  // namespace bench

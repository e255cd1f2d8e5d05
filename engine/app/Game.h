#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/SceneSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneFiles.h"

namespace engine {

struct GameOptions {
  /// The folder of scene, prefab and configuration files.
  std::filesystem::path contentRoot;
  /// The folder of the save file.
  std::filesystem::path saveDirectory;
  /// The player's input configuration, read over the content folder's input.json when it
  /// exists; empty for none.
  std::filesystem::path userInputConfiguration;
  std::uint64_t seed = 0;
  /// Real seconds per frame in headless runs, so runs are reproducible.
  float frameTime = 1.0f / 60.0f;
  /// No sound device: audio keeps its state but plays through the null backend.
  bool headless = true;
};

/// The running game without its window: its scene setup (the live scene with the store in the
/// save folder, the input state, the sound device and the content's animations) and the loading of scenes by index from
/// content/scenes/scenes.json. Behaviours reach it as a service of their scene
/// (scene().service<Game>()).
class Game {
public:
  Game(const BehaviourRegistry& registry, GameOptions options, Log& log);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Log& log() const { return m_log; }
  Scene& scene() { return m_setup.scene(); }
  SceneFiles& files() { return m_files; }
  Store& store() { return m_setup.store(); }
  InputState& input() { return m_setup.input(); }
  const GameOptions& options() const { return m_options; }

  /// Scene files by index (0 the main menu, then the locations).
  int sceneCount() const { return static_cast<int>(m_sceneFiles.size()); }
  /// The index of the scene loaded last, or -1 before any.
  int sceneIndex() const { return m_sceneIndex; }
  /// Replaces every object (but those kept across loads) with the scene `index` at once. On an
  /// unknown index or a faulty file, logs the fault and leaves the scene as it was.
  bool loadScene(int index);
  /// Loads scene `index` after the current frame, so the frame that asks ends undisturbed.
  void requestScene(int index) { m_requestedScene = index; }
  /// The index of the scene whose file is named `name` (without folder and ".json"), or -1.
  int sceneNamed(std::string_view name) const;

  /// Runs one frame of options().frameTime (reproducible headless runs), then any requested
  /// scene load.
  void step() { step(m_options.frameTime); }
  /// Runs one frame of `realSeconds` of real time (the windowed loop's measured frame time).
  void step(float realSeconds);
  /// Real seconds run so far (frames times frame time).
  double elapsed() const { return m_setup.scene().clock().realtime(); }

  /// Asks the windowed loop to keep a picture of this frame, as F12 does (headless runs ignore it).
  void requestScreenshot() { m_screenshotRequested = true; }
  /// Whether a picture was asked for since the last call; the request is cleared.
  bool takeScreenshotRequest() { return std::exchange(m_screenshotRequested, false); }

  /// Asks the main loop to stop after this frame.
  void quit() { m_quitRequested = true; }
  bool quitRequested() const { return m_quitRequested; }

private:
  void readSceneList();

  GameOptions m_options;
  Log& m_log;
  SceneFiles m_files;
  SceneSetup m_setup;
  std::vector<std::string> m_sceneFiles;
  int m_sceneIndex = -1;
  std::optional<int> m_requestedScene;
  bool m_quitRequested = false;
  bool m_screenshotRequested = false;
};

}  // namespace engine

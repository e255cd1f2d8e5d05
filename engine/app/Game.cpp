#include "engine/app/Game.h"

#include <unistd.h>

#include "engine/audio/AudioScene.h"
#include "engine/audio/StandardClips.h"

namespace engine {

Game::Game(const BehaviourRegistry& registry, GameOptions options, Log& log)
    : m_registry(registry), m_options(std::move(options)), m_log(log), m_files(registry, m_options.contentRoot, log),
      m_animations(m_options.contentRoot, log) {
  m_store = Store::open(m_options.saveDirectory / Store::kFileName, log);
  if (!m_store) {
    // Better a game that forgets than no game: play on with a store in a temporary file.
    const auto fallback = std::filesystem::temp_directory_path() /
                          ("propstorm-unsaved-" + std::to_string(::getpid())) / Store::kFileName;
    m_log.error("progress will not be saved this session; using " + fallback.string());
    m_store = Store::open(fallback, log);
  }
  m_scene = std::make_unique<Scene>(log, m_options.seed);
  m_scene->setCatalog(&m_registry);
  m_scene->provide<Game>(this);
  m_scene->provide<Store>(m_store.get());
  m_scene->provide<InputState>(&m_input);
  m_audio = openAudioDevice(m_options.headless ? AudioBackend::Null : AudioBackend::OpenAL, log);
  m_clips = makeStandardClips();
  m_scene->provide<AudioDevice>(m_audio.get());
  m_scene->provide<AudioClipLibrary>(&m_clips);
  m_scene->provide<AnimationLibrary>(&m_animations);
  AudioScene::of(*m_scene);
  if (const auto file = m_options.contentRoot / "input.json"; std::filesystem::exists(file))
    m_input.loadConfiguration(file, log);
  readSceneList();
}

Game::~Game() = default;

void Game::readSceneList() {
  const std::string listFile = "scenes/scenes.json";
  const nlohmann::json list = m_files.readJson(listFile);
  if (list.is_discarded()) return;
  if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array()) {
    m_log.error(listFile + ": /scenes: expected a list of scene files");
    return;
  }
  for (std::size_t i = 0; i < list["scenes"].size(); ++i) {
    const nlohmann::json& entry = list["scenes"][i];
    if (!entry.is_string()) {
      m_log.error(listFile + ": /scenes/" + std::to_string(i) + ": expected a file name");
      m_sceneFiles.clear();
      return;
    }
    m_sceneFiles.push_back(entry.get<std::string>());
  }
}

bool Game::loadScene(int index) {
  if (index < 0 || index >= sceneCount()) {
    m_log.error("there is no scene " + std::to_string(index) + " (scenes 0 to " + std::to_string(sceneCount() - 1) +
                " exist)");
    return false;
  }
  // Read and check the whole file before anything of the old scene goes.
  const nlohmann::json document = m_files.readJson(m_sceneFiles[index]);
  if (document.is_discarded()) return false;
  const std::unique_ptr<Scene> staged = m_files.stage(document, m_sceneFiles[index]);
  if (!staged) return false;
  m_scene->clearForLoad();
  m_scene->copyIn({staged->roots().begin(), staged->roots().end()});
  m_sceneIndex = index;
  return true;
}

void Game::step(float realSeconds) {
  m_input.update(realSeconds);  // real frame time: menus read eased keys while paused
  m_scene->step(realSeconds);
  m_input.endFrame();
  if (m_requestedScene) {
    const int index = *m_requestedScene;
    m_requestedScene.reset();
    loadScene(index);
  }
}

}  // namespace engine

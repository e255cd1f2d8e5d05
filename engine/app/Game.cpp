#include "engine/app/Game.h"

namespace engine {
namespace {

// `file` when it exists; error codes, not exceptions, for folders the game may not look into.
std::filesystem::path ifPresent(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(file, ec) ? file : std::filesystem::path();
}

}  // namespace

// The options are moved into m_options first, and the later initialisers read that member, not the
// emptied parameter.
Game::Game(const BehaviourRegistry& registry, GameOptions options, Log& log)
    : m_options(std::move(options)),
      m_log(log),
      m_files(registry, m_options.contentRoot, log),
      m_setup(&registry, log,
              {.seed = m_options.seed,
               .saveFile = m_options.saveDirectory / Store::kFileName,
               .audio = m_options.headless ? AudioBackend::Null : AudioBackend::OpenAL,
               .contentRoot = m_options.contentRoot,
               .inputConfiguration = ifPresent(m_options.contentRoot / "input.json")}) {
  scene().provide<Game>(this);
  // The player's own keys over the shipped ones.
  if (const auto own = ifPresent(m_options.userInputConfiguration); !own.empty())
    m_setup.input().loadConfiguration(own, log);
  readSceneList();
}

Game::~Game() = default;

void Game::readSceneList() {
  const std::string listFile = "scenes/scenes.json";
  const nlohmann::json list = m_files.readJson(listFile);
  // A list that could not be read leaves no scenes, so loadScene() refuses every index.
  if (list.is_discarded()) return;
  if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array()) {
    m_log.error(listFile + ": /scenes: expected a list of scene files");
    return;
  }
  for (std::size_t i = 0; i < list["scenes"].size(); ++i) {
    const nlohmann::json& entry = list["scenes"][i];
    if (!entry.is_string()) {
      m_log.error(listFile + ": /scenes/" + std::to_string(i) + ": expected a file name");
      // One bad entry drops the whole list; skipping it would shift the index of every scene after
      // it.
      m_sceneFiles.clear();
      return;
    }
    m_sceneFiles.push_back(entry.get<std::string>());
  }
}

int Game::sceneNamed(std::string_view name) const {
  for (int i = 0; i < sceneCount(); ++i)
    if (std::filesystem::path(m_sceneFiles[i]).stem() == name) return i;
  return -1;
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
  scene().clearForLoad();
  scene().moveIn(*staged);
  m_sceneIndex = index;
  return true;
}

void Game::step(float realSeconds) {
  m_setup.step(realSeconds);
  if (m_requestedScene) {
    const int index = *m_requestedScene;
    // Cleared before the load, so a request made while loading would survive to the next step. A
    // failed load is not tried again.
    m_requestedScene.reset();
    loadScene(index);
  }
}

}  // namespace engine

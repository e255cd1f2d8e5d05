#include "engine/app/SceneSetup.h"

#include <cstdlib>

#include "engine/audio/AudioScene.h"

namespace engine {
namespace {

std::unique_ptr<Store> openStore(const std::filesystem::path& file, Log& log) {
  if (file.empty()) return Store::inMemory(log);
  if (std::unique_ptr<Store> store = Store::open(file, log)) return store;
  // Better a game that forgets than no game.
  log.error("progress will not be saved this session");
  return Store::inMemory(log);
}

}  // namespace

SceneSetup::SceneSetup(const ClassCatalog* catalog, Log& log, SceneSetupOptions options)
    : m_log(log), m_store(openStore(options.saveFile, log)), m_animations(options.contentRoot, log) {
  if (!m_store) std::abort();  // SQLite cannot even open a database in memory
  if (options.device) {
    m_device = options.device;
  } else {
    m_ownDevice = openAudioDevice(options.audio, log);
    m_device = m_ownDevice.get();
  }
  if (!options.inputConfiguration.empty()) m_input.loadConfiguration(options.inputConfiguration, log);
  m_scene = std::make_unique<Scene>(log, options.seed);
  m_scene->setCatalog(catalog);
  m_scene->provide<Store>(m_store.get());
  m_scene->provide<InputState>(&m_input);
  m_scene->provide<AudioDevice>(m_device);
  if (options.clips) m_scene->provide<AudioClipLibrary>(options.clips);
  m_scene->provide<AnimationLibrary>(&m_animations);
  // Bound now, while the services are in place, so the audio never falls back to a device of its own.
  AudioScene::of(*m_scene);
}

SceneSetup::~SceneSetup() = default;

AudioClipLibrary& SceneSetup::clips() { return AudioScene::of(*m_scene).clips(); }

void SceneSetup::step(float realSeconds) {
  m_input.update(realSeconds);  // real frame time: menus read eased keys while paused
  m_scene->step(realSeconds);
  m_input.endFrame();
}

}  // namespace engine

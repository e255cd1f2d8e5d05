#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/anim/AnimationLibrary.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/ClassCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/store/Store.h"

namespace engine {

struct SceneSetupOptions {
  /// Seed of the scene's random draws.
  std::uint64_t seed = 0;
  /// The save file; empty for a store in memory that goes with the setup. When the file cannot
  /// be had the store lives in memory too (one error line says progress will not be saved).
  std::filesystem::path saveFile{};
  /// The sound device to open: the null device (headless runs, tests) or OpenAL.
  AudioBackend audio = AudioBackend::Null;
  /// A device of the caller's (a recording one in tests) used instead of opening one; it must
  /// outlive the setup.
  AudioDevice* device = nullptr;
  /// Clips of the caller's, outliving the setup; without them the standard clips are made the
  /// first time a clip is named.
  AudioClipLibrary* clips = nullptr;
  /// The content folder that animation clips and controllers are read from.
  std::filesystem::path contentRoot{};
  /// An input configuration file (content/input.json) read into the input state; none when empty.
  std::filesystem::path inputConfiguration{};
};

/// One live scene with every service a behaviour may ask its scene for, each with a real or a
/// null backend: the store, the input state, the sound device, the clips and the animations. The game, the test
/// fixtures and the benchmarks all build their scenes here, so no service is ever missing.
class SceneSetup {
public:
  /// `catalog` finds the classes of behaviours added in code (may be null for engine tests).
  SceneSetup(const ClassCatalog* catalog, Log& log, SceneSetupOptions options = {});
  ~SceneSetup();
  SceneSetup(const SceneSetup&) = delete;
  SceneSetup& operator=(const SceneSetup&) = delete;

  Log& log() const { return m_log; }
  Scene& scene() { return *m_scene; }
  const Scene& scene() const { return *m_scene; }
  Store& store() { return *m_store; }
  InputState& input() { return m_input; }
  AudioDevice& audioDevice() { return *m_device; }
  AudioClipLibrary& clips();

  /// One frame of `realSeconds` in the written order (Scene): the input state is updated, the
  /// scene steps, and the input's frame ends.
  void step(float realSeconds);

private:
  Log& m_log;
  std::unique_ptr<Store> m_store;
  InputState m_input;
  std::unique_ptr<AudioDevice> m_ownDevice;
  AudioDevice* m_device = nullptr;  // before the scene: its sources release into the device
  AnimationLibrary m_animations;
  std::unique_ptr<Scene> m_scene;
};

}  // namespace engine

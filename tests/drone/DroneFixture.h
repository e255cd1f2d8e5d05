#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "drone/Drone_controleNew.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneFiles.h"
#include "engine/store/Store.h"
#include "tests/drone/FlightPresets.h"
#include "tests/engine/store/TempDir.h"

namespace drone_test {

/// Every class a drone scene uses: physics, audio, input and the drone's own.
const engine::BehaviourRegistry& registry();
/// Adds those classes to `registry` (for tests whose scenes hold more).
void registerDroneSceneClasses(engine::BehaviourRegistry& registry);

/// One live drone scene: a store in a temporary folder, an input state, scene files from the
/// game's content folder (tests/drone/fixtures reached as "../tests/drone/fixtures/..."), one
/// physics step per frame of 0.02 s. Other subsystems' tests hand in a registry with their classes too.
class DroneScene {
public:
  static constexpr float kStep = 0.02f;

  explicit DroneScene(std::uint64_t seed = 1, const engine::BehaviourRegistry& classes = registry());
  ~DroneScene();

  /// Loads a scene file relative to the content folder; fails the test on a fault.
  void loadFile(const std::string& file);
  /// Loads objects given as JSON ({"objects": [...]}).
  void load(const nlohmann::json& document);
  /// Runs `count` frames (one physics step each), feeding the input between them.
  void steps(int count);
  /// Runs frames until `seconds` of game time have passed.
  void run(double seconds);

  /// The drone's controller and body (the first object named "Drone").
  drone::Drone_controleNew& drone();
  engine::Rigidbody& body();
  /// Engines off and gravity off: the drone coasts where a test aims it.
  void coast(glm::vec3 position, glm::vec3 velocity);

  engine::Log log;
  testing_support::TempDir dir;
  std::unique_ptr<engine::Store> store;
  engine::InputState input;
  engine::SceneFiles files;
  std::unique_ptr<engine::Scene> scene;
};

/// A drone without propellers or arms (fixtures/bare_drone.json) on flat ground with its start
/// point 2 m up, started and flying.
void startBareDrone(DroneScene& s, const nlohmann::json& extraObjects = nlohmann::json::array());

}  // namespace drone_test

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/propstorm/GameClasses.h"
#include "drone/Drone_controleNew.h"
#include "engine/app/SceneSetup.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneFiles.h"
#include "tests/drone/FlightPresets.h"

namespace drone_test {

/// One live drone scene from the scene setup (a store in memory, an input state, the null sound
/// device unless `options` names one), scene files from the build's test content folder (the
/// game's content with tests/drone/fixtures beside it as "fixtures/", since content names may not
/// leave their folder), one physics step per frame of 0.02 s. The classes are the game's unless a test hands in a registry with more.
class DroneScene {
public:
  static constexpr float kStep = 0.02f;

  explicit DroneScene(std::uint64_t seed = 1, const engine::BehaviourRegistry& classes = propstorm::gameClasses())
      : DroneScene(engine::SceneSetupOptions{.seed = seed}, classes) {}
  explicit DroneScene(engine::SceneSetupOptions options,
                      const engine::BehaviourRegistry& classes = propstorm::gameClasses());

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
  engine::SceneFiles files;
  engine::SceneSetup setup;
  // The setup's services under short names.
  engine::Store* store;
  engine::InputState& input;
  engine::Scene* scene;
};

/// A drone without propellers or arms (fixtures/bare_drone.json) on flat ground with its start
/// point 2 m up, started and flying.
void startBareDrone(DroneScene& s, const nlohmann::json& extraObjects = nlohmann::json::array());

}  // namespace drone_test

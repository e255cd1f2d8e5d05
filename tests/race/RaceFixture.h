#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/BehaviourRegistry.h"
#include "race/Mission_01.h"
#include "tests/drone/DroneFixture.h"

namespace race_test {

/// Every class of the game, and the test's CoinRecorder.
const engine::BehaviourRegistry& registry();

/// Records the coin awards sent to the drone, which its coin display consumes as it shows them.
class CoinRecorder : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<CoinRecorder>& c) { c.op("AplyGuiScore", &CoinRecorder::AplyGuiScore); }
  void AplyGuiScore(int coins) { awards.push_back(coins); }
  std::vector<int> awards;
};

/// A drone test scene that knows the race classes and the interface widgets too.
class RaceScene : public drone_test::DroneScene {
public:
  /// The spectators' clips are read from the game's content folder.
  explicit RaceScene(std::uint64_t seed = 1)
      : DroneScene(engine::SceneSetupOptions{.seed = seed, .contentRoot = PROPSTORM_CONTENT_DIR}, registry()) {}

  /// Location `location`'s scene with a fresh save's race keys, the flight keys preset and
  /// `enabledLevels` tracks unlocked, run for its first frame.
  void openLocation(int location, int enabledLevels = 1);
  /// Chooses `track` in the track menu and runs until the difficulty window is up; the drone
  /// then has coins and a CoinRecorder.
  void chooseTrack(int track);
  /// Chooses the medal (1 bronze .. 3 gold) and runs through the countdown to "Start!".
  void chooseMedal(int medal);
  /// Puts the drone into the gate `name` of the running track (the next one ahead) and runs a
  /// few frames, so its trigger sees it.
  void flyThrough(const std::string& track, const std::string& name);
  /// The coin awards sent to the drone since the track was chosen.
  const std::vector<int>& awards();
  /// The drone's race controller.
  race::Mission_01& mission();

  /// The first object with this name (active or not); throws when there is none.
  engine::GameObject& object(const std::string& name);
  template <class T>
  T& component(const std::string& name) {
    T* c = object(name).getComponent<T>();
    if (!c) throw std::runtime_error(name + " lacks the component");
    return *c;
  }
};

}  // namespace race_test

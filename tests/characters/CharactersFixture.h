#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "characters/ZOMB_AI.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFiles.h"

namespace characters_test {

/// Records the messages a victim, a spawner or a checkpoint receives, in order.
class Heard : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Heard>& c);
  void GetHit(float damage) { log.emplace_back("GetHit", damage); }
  void ApplyDamage(float damage) { log.emplace_back("ApplyDamage", damage); }
  void ChangeTarget(engine::ObjectHandle) { log.emplace_back("ChangeTarget", 0.0f); }
  void Zomb_Count_Update(bool plus) { log.emplace_back("Zomb_Count_Update", plus ? 1.0f : -1.0f); }
  void Zomb_Count_Kill_Update(bool plus) { log.emplace_back("Zomb_Count_Kill_Update", plus ? 1.0f : -1.0f); }
  void Detonate() { log.emplace_back("Detonate", 0.0f); }
  void AplyScoreName(std::string text) { captions.push_back(std::move(text)); }
  void AplyGuiScore(int points) { log.emplace_back("AplyGuiScore", float(points)); }
  void BrokeParts(std::string part) { broken.push_back(std::move(part)); }
  void Fire() { log.emplace_back("Fire", 0.0f); }
  void viewZombStartLife(float life) { log.emplace_back("viewZombStartLife", life); }
  void viewZombUpdateLife(float life) { log.emplace_back("viewZombUpdateLife", life); }
  void viewZombKillLife() { log.emplace_back("viewZombKillLife", 0.0f); }
  int count(const std::string& message) const;

  std::vector<std::pair<std::string, float>> log;
  std::vector<std::string> captions;
  std::vector<std::string> broken;
  float pSpeedReal = 0.0f;  ///< as the drone's speed measure, for those who read it
};

/// Records the path commands a character gives its own path follower (a repeated "Stop" once).
class PathLog : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<PathLog>& c) { c.op("StartMove", &PathLog::StartMove).op("Stop", &PathLog::Stop); }
  void StartMove() { heard.push_back("StartMove"); }
  void Stop() {
    if (heard.empty() || heard.back() != "Stop") heard.push_back("Stop");
  }
  std::vector<std::string> heard;
};

/// The character classes with the engine's physics, animation, render and audio classes.
const engine::BehaviourRegistry& registry();

/// A live scene on flat ground, stepped one physics step per frame, with the zombie's clips.
class CharactersTest : public ::testing::Test {
protected:
  static constexpr float kStep = 0.02f;

  CharactersTest();

  void steps(int count);
  void seconds(float s) { steps(int(s / kStep + 0.5f)); }

  /// A box collider object (static unless `dynamic`).
  engine::GameObject& box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                          bool dynamic = false);
  /// A victim or another object that records what it hears.
  Heard& listener(const std::string& name, glm::vec3 position, bool dynamic = false);
  /// A zombie named "Zomby" facing +Z with a body that carries the zombie clips, feelers 1.5 m
  /// ahead-left and ahead-right, and the given waypoints (none: it stands about).
  characters::ZOMB_AI& zombie(glm::vec3 position, std::vector<glm::vec3> waypoints = {});
  /// A copy of a prefab of the game's content.
  engine::GameObject& make(const std::string& file, glm::vec3 position);
  /// A template object named `name`, for a Prefab setting.
  engine::Prefab prefab(const std::string& name);
  /// The live objects called `name`.
  std::vector<engine::GameObject*> named(const std::string& name) const { return scene.findAllNamed(name); }

  engine::Log log;
  engine::AnimationLibrary library{PROPSTORM_CONTENT_DIR, log};
  engine::SceneFiles files{registry(), PROPSTORM_CONTENT_DIR, log};
  engine::Scene templates{log, 0, engine::Scene::Mode::Templates};
  engine::Scene scene{log, 11};
};

}  // namespace characters_test

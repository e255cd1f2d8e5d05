#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Prefab.h"

namespace combat_test {

/// Records the damage, fire and score messages its object receives.
class MessageLog : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<MessageLog>& c);
  void ApplyDamage(float damage) { heard.emplace_back("ApplyDamage", damage); }
  void GetHit(float damage) { heard.emplace_back("GetHit", damage); }
  void Fire() { heard.emplace_back("Fire", 1.0f); }
  void AplyScoreName(std::string text) { texts.push_back(std::move(text)); }
  void AplyGuiScore(int coins) { heard.emplace_back("AplyGuiScore", float(coins)); }
  /// Total damage of one message kind.
  float total(const std::string& message) const;

  std::vector<std::pair<std::string, float>> heard;
  std::vector<std::string> texts;
};

/// The classes of the weapons and receivers, the engine's physics and render classes and the
/// message log.
const engine::BehaviourRegistry& registry();

/// A live scene stepped one physics step per frame, with templates for prefab settings.
class CombatTest : public ::testing::Test {
protected:
  static constexpr float kStep = 0.02f;

  CombatTest();

  void steps(int count);
  void seconds(float s) { steps(int(s / kStep + 0.5f)); }

  /// A box collider object, with a weightless Rigidbody when `dynamic`.
  engine::GameObject& box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                          bool dynamic = true);
  /// A template object named `name`, for a Prefab setting.
  engine::Prefab prefab(const std::string& name);
  /// The live objects with this name, made from a prefab ("name(Clone)") or not.
  std::vector<engine::GameObject*> named(const std::string& name) const { return scene.findAllNamed(name); }

  engine::Log log;
  engine::Scene templates{log, 0, engine::Scene::Mode::Templates};
  engine::Scene scene{log, 3};
};

}  // namespace combat_test

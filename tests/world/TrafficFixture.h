#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/BehaviourRegistry.h"
#include "world/CAR_AI.h"
#include "world/svetofor_object.h"

namespace world_test {

/// Records the damage messages it hears, in order.
class Hurt : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Hurt>& c) {
    c.op("GetHit", &Hurt::GetHit).op("ApplyDamage", &Hurt::ApplyDamage);
  }
  void GetHit(float damage) { log.emplace_back("GetHit", damage); }
  void ApplyDamage(float damage) { log.emplace_back("ApplyDamage", damage); }
  std::vector<std::pair<std::string, float>> log;
};

/// The drone's fields that props read by name, and the flashes it is asked for.
class DroneFields : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<DroneFields>& c) {
    c.field("pSpeedReal", &DroneFields::pSpeedReal).field("pDead", &DroneFields::pDead);
    c.op("ApplyCameraFX2", &DroneFields::ApplyCameraFX2);
  }
  void ApplyCameraFX2() { ++flashes; }
  float pSpeedReal = 0.0f;
  bool pDead = false;
  int flashes = 0;
};

/// A live scene on flat ground with the world classes, stepped one physics step per frame.
class TrafficTest : public ::testing::Test {
protected:
  static constexpr float kStep = 0.02f;

  TrafficTest();

  void steps(int count);
  void seconds(float s) { steps(int(s / kStep + 0.5f)); }
  /// A static box collider.
  engine::GameObject& box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f));
  /// An empty object at `position`.
  engine::GameObject& point(const std::string& name, glm::vec3 position);
  /// A self-driving car at `position` facing +Z, round the square of corners (0, 0, ±100),
  /// (100, 0, ±100) starting for (0, 0, 100), its model built in code.
  world::CAR_AI& car(glm::vec3 position);
  /// The lights of a crossing with green and red phases of `pause` s: eight lamps under it and
  /// the road blocks of the main direction (across z = 10) and the crossing one (across x = 10).
  world::svetofor_object& crossing(int pause);
  /// A zombie's standing collider (no body) that records the damage it takes.
  Hurt& zombie(glm::vec3 position);

  engine::Log log;
  engine::Scene scene{log, 5};
};

}  // namespace world_test

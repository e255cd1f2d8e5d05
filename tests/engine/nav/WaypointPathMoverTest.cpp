#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/nav/NavClasses.h"
#include "engine/nav/WaypointPathMover.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneFiles.h"
#include "foundation/SceneMessages.h"

namespace {

using nlohmann::json;

// What a car's own handler sees of the calls a path makes: "Name(value)" lines.
class SpeedListener : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<SpeedListener>& c) {
    c.op("ChangeSpeed", &SpeedListener::ChangeSpeed).op("Arrived", &SpeedListener::Arrived);
  }
  void ChangeSpeed(float v) { calls.push_back("ChangeSpeed(" + std::to_string(int(v)) + ")"); }
  void Arrived(int waypoint) { calls.push_back("Arrived(" + std::to_string(waypoint) + ")"); }
  std::vector<std::string> calls;
};

// A square path of side 10 m in the ground plane: waypoints (0,0,0), (10,0,0), (10,0,10), (0,0,10).
json squarePath() {
  json children = json::array();
  const int corners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i)
    children.push_back({{"name", std::string("P").append(std::to_string(i + 1))},
                        {"transform", {{"position", {corners[i][0], 0, corners[i][1]}}}}});
  return {{"name", "Path"}, {"children", children}};
}

class WaypointPathMoverTest : public ::testing::Test {
protected:
  WaypointPathMoverTest() {
    log.setEcho(false);
    engine::registerNavClasses(registry);
    registry.add<SpeedListener>("SpeedListener");
    scene.setCatalog(&registry);
  }

  // Loads the square path and a mover on "Car" (with a listener) whose settings `settings` adds to.
  void load(json settings) {
    settings["path"] = {{"object", "Path"}};
    if (!settings.contains("speed")) settings["speed"] = 5.0;
    const json document = {
        {"objects",
         {squarePath(),
          {{"name", "Car"},
           {"components", {{{"class", "WaypointPathMover"}, {"settings", settings}}, {{"class", "SpeedListener"}}}}}}}};
    ASSERT_TRUE(engine::SceneFiles(registry, ".", log).load(scene, document, "path.json"));
    scene.step(0.0f);  // starts the behaviours
  }
  void run(float seconds) {
    for (int frames = int(seconds / 0.1f + 0.5f); frames > 0; --frames) scene.step(0.1f);
  }
  void send(const char* message, const engine::MessageArg& arg = {}) {
    foundation::send(*scene.find("Car"), engine::OperationName(std::string_view(message)), arg);
  }
  engine::WaypointPathMover& mover() { return *scene.find("Car")->getComponent<engine::WaypointPathMover>(); }
  std::vector<std::string>& calls() { return scene.find("Car")->getComponent<SpeedListener>()->calls; }
  glm::vec3 position() { return scene.find("Car")->transform().position(); }
  glm::vec3 forward() { return scene.find("Car")->transform().forward(); }

  engine::Log log;
  engine::BehaviourRegistry registry;
  engine::Scene scene{log, 1};
};

void expectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_LT(glm::length(actual - expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(WaypointPathMoverTest, MessagesMoveStopJumpPauseAndSetTheSpeed) {
  load({});
  // The opponents' start: back to the first waypoint and stand, then go.
  send("GoToWaypoint", 1);
  send("Stop");
  run(1.0f);
  expectNear(position(), {0, 0, 0});
  expectNear(forward(), {1, 0, 0});  // facing the next waypoint already
  send("StartMove");
  run(1.0f);
  expectNear(position(), {5, 0, 0});
  send("ChangeSpeed", 10.0f);
  run(1.0f);
  expectNear(position(), {10, 0, 5});  // round the corner at 10 m/s
  send("Stop");
  run(1.0f);
  expectNear(position(), {10, 0, 5});
  send("StartMove");
  send("ChangeSpeed", 2);  // a whole number, as the path cars send it
  run(1.0f);
  expectNear(position(), {10, 0, 7});
  // "Pause" 5 (a whole number, as the opponents send it) halts for five seconds, then moves on.
  send("Pause", 5);
  run(4.9f);
  expectNear(position(), {10, 0, 7});
  run(0.6f);
  EXPECT_TRUE(mover().isMoving);
  EXPECT_GT(position().z, 7.5f);
  // A jump puts it on the waypoint facing the next one and keeps it moving.
  send("GoToWaypoint", 3);
  expectNear(position(), {10, 0, 10});
  expectNear(forward(), {-1, 0, 0});
  EXPECT_EQ(mover().currentWaypoint, 4);
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(WaypointPathMoverTest, StopCancelsAPauseAndAMissingWaypointIsOneLogLine) {
  load({{"isMoving", true}});
  run(1.0f);
  send("Pause", 1.0f);
  send("Stop");
  run(2.0f);
  EXPECT_FALSE(mover().isMoving);
  expectNear(position(), {5, 0, 0});
  for (int waypoint : {0, 5}) {
    log.clear();
    send("GoToWaypoint", waypoint);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("no waypoint " + std::to_string(waypoint)), std::string::npos) << log.errors()[0];
    expectNear(position(), {5, 0, 0});
  }
}

TEST_F(WaypointPathMoverTest, WaypointAndPathEndEventsLoopingAndOnce) {
  struct Case {
    bool loop;
    float seconds;
    glm::vec3 expectedPosition;
    std::vector<std::string> expectedCalls;
  };
  const Case cases[] = {
      // 30 m at 5 m/s, then the path's end sets 10 m/s: 45 m of a 40 m round, on past the first.
      {true, 7.5f, {5, 0, 0}, {"Arrived(1)", "Arrived(2)", "Arrived(3)", "Arrived(4)", "ChangeSpeed(10)", "Arrived(1)"}},
      // Once: the last waypoint ends the path; the mover stands there.
      {false, 9.0f, {0, 0, 10}, {"Arrived(1)", "Arrived(2)", "Arrived(3)", "Arrived(4)", "ChangeSpeed(10)"}},
  };
  for (const Case& c : cases) {
    scene.destroyAllExcept({});
    json events = json::array();
    for (int w = 1; w <= 4; ++w)
      events.push_back({{"waypoint", w}, {"target", {{"object", "Car"}}}, {"operation", "Arrived"}, {"argument", w}});
    load({{"loop", c.loop},
          {"isMoving", true},
          {"waypointEvents", events},
          {"pathEndEvents", {{{"target", {{"object", "Car"}}}, {"operation", "ChangeSpeed"}, {"argument", 10.0}}}}});
    run(c.seconds);
    expectNear(position(), c.expectedPosition);
    EXPECT_EQ(calls(), c.expectedCalls) << "loop " << c.loop;
    // The path's end reached the mover too.
    EXPECT_EQ(mover().speed, 10.0f);
  }
  // A path run to its end runs again from the first waypoint on "StartMove".
  send("ChangeSpeed", 5.0f);
  send("StartMove");
  run(1.0f);
  expectNear(position(), {0, 0, 5});
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(WaypointPathMoverTest, TurnsTowardsItsHeadingAtItsTurnSpeed) {
  load({{"turnSpeed", 90.0}, {"isMoving", true}});
  send("GoToWaypoint", 1);
  run(2.0f);  // at the corner (10, 0, 0), now heading +z
  run(0.5f);
  const glm::vec3 f = forward();
  EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 45.0f, 1.0f);  // half of the 90 degree turn
  run(1.0f);
  expectNear(forward(), {0, 0, 1});
}

TEST_F(WaypointPathMoverTest, PointsServeAsThePathAndCoincidingPointsDoNotHoldTheFrame) {
  engine::GameObject& cart = scene.createObject("Cart");
  auto& mover = cart.addComponent<engine::WaypointPathMover>();
  mover.points = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  mover.isMoving = true;
  scene.step(0.1f);
  scene.step(0.1f);
  expectNear(cart.transform().position(), {0, 0, 0});
  mover.points = {{0, 0, 0}, {0, 3, 4}};
  mover.GoToWaypoint(1);
  scene.step(0.25f);
  scene.step(0.25f);
  expectNear(cart.transform().position(), {0, 1.5f, 2.0f});
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "race/camera_rendtext_manager.h"
#include "tests/race/RaceFixture.h"

namespace race_test {
namespace {

// No player yet, the second bot switched off: the camera has two drones to ride with.
struct LiveCamera {
  LiveCamera() {
    s.load(nlohmann::json::parse(R"json({"objects": [
      {"name": "Live", "transform": {"position": [-2, 1, -3]}, "components": [{"class": "camera_rendtext_manager"}]},
      {"name": "Drone_Bot_3", "transform": {"position": [10, 0, 0]}},
      {"name": "Drone_Bot_4", "active": false},
      {"name": "Drone_Bot_6", "transform": {"position": [0, 0, 20]}}]})json"));
    s.steps(1);
  }
  std::string riding() {
    const engine::GameObject* parent = s.object("Live").parent();
    return parent ? parent->name() : "";
  }
  int next() { return s.component<race::camera_rendtext_manager>("Live").pCount; }
  RaceScene s;
};

TEST(LiveCamera, RidesWithEachDroneThereInTurnEveryFiveSecondsAtTheSameOffset) {
  LiveCamera c;
  // "Drone" is not there: the camera stays put and the round goes on.
  EXPECT_EQ(c.riding(), "");
  EXPECT_EQ(c.next(), 2);
  struct Step {
    double after;
    const char* riding;
    int next;
  };
  const Step steps[] = {{5.0, "Drone_Bot_3", 3}, {5.0, "Drone_Bot_3", 4}, {5.0, "Drone_Bot_6", 1},
                        {5.0, "Drone_Bot_6", 2}, {5.0, "Drone_Bot_3", 3}};
  for (const Step& step : steps) {
    c.s.run(step.after);
    SCOPED_TRACE(step.riding);
    EXPECT_EQ(c.riding(), step.riding);
    EXPECT_EQ(c.next(), step.next);
    const glm::vec3 offset = c.s.object("Live").transform().localPosition();
    EXPECT_NEAR(offset.x, -2.0f, 1e-4f);
    EXPECT_NEAR(offset.z, -3.0f, 1e-4f);
  }
}

TEST(LiveCamera, AskedForTheNextDroneItMovesOnAtOnceAndKeepsOneRound) {
  LiveCamera c;
  c.s.run(2.0);
  c.s.component<race::camera_rendtext_manager>("Live").ChangeTarget();
  EXPECT_EQ(c.riding(), "Drone_Bot_3");
  // The next turn comes 5 s after the request, not at the old round's time as well.
  c.s.run(4.0);
  EXPECT_EQ(c.riding(), "Drone_Bot_3");
  EXPECT_EQ(c.next(), 3);
  c.s.run(1.1);
  EXPECT_EQ(c.next(), 4);
}

}  // namespace
}  // namespace race_test

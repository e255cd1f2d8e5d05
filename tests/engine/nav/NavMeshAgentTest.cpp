#include <glm/geometric.hpp>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "tests/engine/nav/NavFixture.h"

namespace {

using engine::NavMeshAgent;

class NavMeshAgentTest : public NavTest {
protected:
  NavMeshAgentTest() : scene(makeScene()) { scene->createObject("NavMesh").addComponent<engine::NavMeshSurface>(); }

  NavMeshAgent& agentAt(glm::vec3 at) {
    engine::GameObject& o = scene->createObject("Walker");
    o.transform().setPosition(at);
    return o.addComponent<NavMeshAgent>();
  }
  // Frames of 0.02 s until `done` or `seconds` have passed; false when time ran out.
  template <class Done>
  bool runUntil(float seconds, Done done) {
    for (int frame = 0; frame < int(seconds / 0.02f); ++frame) {
      scene->step(0.02f);
      if (done()) return true;
    }
    return false;
  }

  std::unique_ptr<engine::Scene> scene;
};

TEST_F(NavMeshAgentTest, WalksRoundTheWallAndStopsAtItsStoppingDistance) {
  NavMeshAgent& agent = agentAt({0, 0, -8});
  agent.stoppingDistance = 1.5f;
  const glm::vec3 goal(0, 0, 8);
  ASSERT_TRUE(agent.setDestination(goal));  // before the mesh exists: asked for once it does
  engine::Transform& body = agent.transform();
  bool crossedTheWall = false;
  float widest = 0.0f;
  const bool arrived = runUntil(30.0f, [&] {
    widest = std::max(widest, std::abs(body.position().x));
    if (std::abs(body.position().z) < 0.5f && std::abs(body.position().x) < 10.0f) crossedTheWall = true;
    return !agent.pathPending && agent.remainingDistance <= agent.stoppingDistance && glm::length(agent.velocity()) < 1e-3f;
  });
  ASSERT_TRUE(arrived) << "stuck at " << body.position().x << ", " << body.position().z;
  EXPECT_FALSE(crossedTheWall);
  EXPECT_GT(widest, 10.0f);
  EXPECT_NEAR(glm::distance(body.position(), goal), 1.5f, 0.15f);
  EXPECT_NEAR(body.position().y, 0.0f, 0.25f);
  // It faces the way it walked in (towards +z at the end of the walk, give or take the turn).
  EXPECT_GT(body.forward().z, 0.5f);
  // It stays put.
  const glm::vec3 rest = body.position();
  runUntil(1.0f, [] { return false; });
  EXPECT_LT(glm::distance(body.position(), rest), 0.01f);
}

TEST_F(NavMeshAgentTest, SpeedStopResumeAndWarp) {
  NavMeshAgent& agent = agentAt({-15, 0, -5});
  agent.speed = 2.0f;
  agent.acceleration = 100.0f;
  agent.setDestination({15, 0, -5});
  runUntil(2.0f, [] { return false; });
  // About 2 m/s along the open side of the wall.
  EXPECT_NEAR(agent.transform().position().x, -11.0f, 0.5f);
  EXPECT_NEAR(agent.remainingDistance, 26.0f, 0.6f);
  EXPECT_TRUE(agent.hasPath);
  // Set again every step, as characters do, the same destination keeps the path it has.
  agent.setDestination({15, 0, -5});
  EXPECT_FALSE(agent.pathPending);
  agent.setDestination({15, 0, -4});
  EXPECT_TRUE(agent.pathPending);
  // Nowhere near the mesh: refused, and the walk goes on.
  EXPECT_FALSE(agent.setDestination({15, 0, 90}));
  EXPECT_TRUE(agent.hasPath);
  EXPECT_LT(glm::distance(agent.destination(), glm::vec3(15, 0, -4)), 0.3f);

  agent.stop();
  runUntil(0.5f, [] { return false; });
  const float stoppedAt = agent.transform().position().x;
  runUntil(1.0f, [] { return false; });
  EXPECT_NEAR(agent.transform().position().x, stoppedAt, 0.01f);
  agent.resume();
  runUntil(1.0f, [] { return false; });
  EXPECT_GT(agent.transform().position().x, stoppedAt + 1.5f);

  // A warp puts it down at once and forgets the walk; a position written by other code does the
  // same without forgetting.
  EXPECT_TRUE(agent.warp({5, 0, 10}));
  EXPECT_FALSE(agent.hasPath);
  runUntil(0.5f, [] { return false; });
  EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(5, 0, 10)), 0.25f);  // on the mesh's height
  agent.setDestination({15, 0, 10});
  scene->step(0.02f);
  agent.transform().setPosition({-15, 0, 10});
  runUntil(1.0f, [] { return false; });
  EXPECT_NEAR(agent.transform().position().x, -13.0f, 0.5f);
  EXPECT_FALSE(agent.warp({0, 0, 60}));  // off the mesh
}

TEST_F(NavMeshAgentTest, ADisabledAgentStandsAndAnEnabledOneWalksOn) {
  NavMeshAgent& agent = agentAt({-15, 0, -5});
  agent.setDestination({15, 0, -5});
  runUntil(1.0f, [] { return false; });
  agent.setEnabled(false);
  const glm::vec3 left = agent.transform().position();
  runUntil(1.0f, [] { return false; });
  EXPECT_EQ(agent.transform().position(), left);
  agent.setEnabled(true);
  agent.setDestination({15, 0, -5});
  runUntil(1.0f, [] { return false; });
  EXPECT_GT(agent.transform().position().x, left.x + 2.0f);
}

TEST_F(NavMeshAgentTest, ASceneLoadTakesTheMeshAwayAndAgentsWithoutOneStand) {
  scene->step(0.02f);
  ASSERT_NE(engine::NavWorld::of(*scene).mesh(), nullptr);
  scene->clearForLoad();
  EXPECT_EQ(engine::NavWorld::of(*scene).mesh(), nullptr);
  // The next scene has a floor and an agent but no surface.
  box(*scene, "Floor", {0, -0.5f, 0}, {40, 1, 40});
  NavMeshAgent& agent = agentAt({0, 0, -8});
  agent.setDestination({0, 0, 8});
  runUntil(1.0f, [] { return false; });
  EXPECT_EQ(agent.transform().position(), glm::vec3(0, 0, -8));
  int warnings = 0;
  for (const auto& line : log.lines())
    if (line.text.find("no navigation mesh") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

}  // namespace

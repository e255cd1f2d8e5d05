#include <glm/geometric.hpp>

#include "characters/AI.h"
#include "characters/AIAnimation.h"
#include "characters/AutoWayPoint.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "tests/characters/CharactersFixture.h"

namespace characters_test {
namespace {

using characters::AI;

class GunnerTest : public CharactersTest {
protected:
  /// A gunner at `position` facing +Z with a character controller, the gunner's clips and a
  /// weapon that records "Fire".
  AI& gunner(glm::vec3 position) {
    engine::GameObject& g = scene.createObject("Gunner");
    g.transform().setPosition(position);
    g.addComponent<engine::CharacterController>();
    auto& animation = g.addComponent<engine::Animation>();
    for (const char* clip : {"shoot", "idle", "walk", "run"}) animation.addClip(std::string("anim/gunner.json#") + clip, clip);
    g.addComponent<characters::AIAnimation>();
    engine::GameObject& weapon = scene.createObject("Weapon", &g);
    weapon.addComponent<Heard>();
    return g.addComponent<AI>();
  }
  Heard& weaponOf(AI& ai) { return *ai.gameObject().findChild("Weapon")->getComponent<Heard>(); }
  void node(glm::vec3 position) {
    engine::GameObject& n = scene.createObject("Node");
    n.transform().setPosition(position);
    n.addComponent<characters::AutoWayPoint>();
  }
  Heard& player(glm::vec3 position) {
    Heard& p = listener("Target", position);
    p.gameObject().setTag("Player");
    return p;
  }
  float flatDistance(const engine::GameObject& a, const engine::GameObject& b) const {
    glm::vec3 d = a.transform().position() - b.transform().position();
    d.y = 0.0f;
    return glm::length(d);
  }
};

// Seen 20 m away it walks in and fires every "shoot" clip once within 15 m and facing it; a
// target within 5 m it only turns to and shoots.
TEST_F(GunnerTest, WalksInFiresWithinRangeAndOnlyTurnsWithinFiveMetres) {
  node({0, 1, 0});
  node({100, 1, 0});
  AI& far = gunner({0, 1, 0});
  Heard& farTarget = player({0, 1, 20});
  AI& near = gunner({100, 1, 0});
  near.target = player({103, 1, 2}).gameObject().handle();
  seconds(0.5f);
  EXPECT_LT(flatDistance(far.gameObject(), farTarget.gameObject()), 19.5f) << "walking in";
  EXPECT_EQ(weaponOf(far).count("Fire"), 0) << "not yet within 15 m";
  seconds(6.0f);
  EXPECT_GT(weaponOf(far).count("Fire"), 2);
  EXPECT_LT(flatDistance(far.gameObject(), farTarget.gameObject()), 15.0f);
  EXPECT_GT(weaponOf(near).count("Fire"), 2);
  EXPECT_LT(glm::distance(near.transform().position(), glm::vec3(100, 1, 0)), 0.2f) << "it only turns";
}

TEST_F(GunnerTest, WithoutAWaypointWithinReachItStaysPut) {
  node({0, 1, 200});
  AI& g = gunner({0, 1, 0});
  player({0, 1, 10});
  seconds(2.0f);
  EXPECT_EQ(g.transform().position().z, 0.0f);
  EXPECT_EQ(weaponOf(g).count("Fire"), 0);
}

// A target that goes behind a wall is searched for at its last seen place for up to 3 s; then
// the gunner goes back to its waypoints.
TEST_F(GunnerTest, SearchesWhereItLastSawTheTargetThenResumesItsPatrol) {
  node({-20, 1, 0});
  AI& g = gunner({0, 1, 0});
  Heard& target = player({0, 1, 12});
  seconds(0.3f);
  target.transform().setPosition({0, 1, 60});  // gone from sight, far beyond its last place
  box("Wall", {0, 2, 20}, {10, 4, 0.5f});
  seconds(1.5f);
  const float searching = g.transform().position().z;
  EXPECT_GT(searching, 1.0f) << "walks toward where it last saw the target";
  seconds(3.0f);
  const glm::vec3 before = g.transform().position();
  seconds(1.0f);
  EXPECT_LT(g.transform().position().x, before.x - 1.0f) << "walks to its waypoint again";
}

}  // namespace
}  // namespace characters_test

#include <glm/geometric.hpp>

#include "characters/AI.h"
#include "characters/AIAnimation.h"
#include "characters/AI_zomby.h"
#include "characters/AutoWayPoint.h"
#include "characters/new_ai_team.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "tests/characters/CharactersFixture.h"

namespace characters_test {
namespace {

using characters::AI;

class GunnerTest : public CharactersTest {
protected:
  /// A gunner's body at `position` facing +Z: a character controller, the clips `clips` of the
  /// animation file `file`, the companion `Companion` and a weapon that records "Fire".
  template <class Companion>
  engine::GameObject& body(glm::vec3 position, const std::string& file, std::initializer_list<const char*> clips) {
    engine::GameObject& g = scene.createObject("Gunner");
    g.transform().setPosition(position);
    g.addComponent<engine::CharacterController>();
    auto& animation = g.addComponent<engine::Animation>();
    for (const char* clip : clips) animation.addClip(file + "#" + clip, clip);
    g.addComponent<Companion>();
    engine::GameObject& weapon = scene.createObject("Weapon", &g);
    weapon.addComponent<Heard>();
    return g;
  }
  AI& gunner(glm::vec3 position) {
    return body<characters::AIAnimation>(position, "anim/gunner.json", {"shoot", "idle", "walk", "run"}).addComponent<AI>();
  }
  characters::AI_zomby& zombieGunner(glm::vec3 position, bool patrols) {
    engine::GameObject& g = body<characters::AIAnimation_zomby>(
        position, "anim/zombie.json", {"ZombieAttack", "ZombieIdleA", "ZombieLimpWalk", "ZombieRun"});
    auto& zomby = g.addComponent<characters::AI_zomby>();
    zomby.doPatrol = patrols;
    return zomby;
  }
  characters::new_ai_team& teamGunner(glm::vec3 position) {
    auto& team = body<characters::AIAnimation>(position, "anim/gunner.json", {"shoot", "idle", "walk", "run"})
                     .addComponent<characters::new_ai_team>();
    team.TargetTag = "Enemy";
    return team;
  }
  /// Which of the zombie's walking clips (under its strike) plays.
  static std::string walkingClip(engine::Animation& a) {
    for (const char* clip : {"ZombieIdleA", "ZombieLimpWalk", "ZombieRun"})
      if (a.isPlaying(clip) && a.state(clip)->weight > 0.5f) return clip;
    return "none";
  }
  static Heard& weaponOf(AI& ai) { return *ai.gameObject().findChild("Weapon")->getComponent<Heard>(); }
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

// A target made after the gunner's start (a race's drone, made when the track is chosen) is found
// by its tag and attacked.
TEST_F(GunnerTest, FindsATargetMadeAfterItsStart) {
  node({0, 1, 0});
  AI& g = gunner({0, 1, 0});
  seconds(1.0f);
  EXPECT_EQ(g.target.get(), nullptr);
  player({0, 1, 10});
  seconds(3.0f);
  EXPECT_NE(g.target.get(), nullptr);
  EXPECT_GT(weaponOf(g).count("Fire"), 0);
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

// A team gunner takes only a body it can see that carries its tag: not one behind a wall, not an
// untagged one; with none it patrols, searching every frame; when its target goes it has none again.
TEST_F(GunnerTest, TeamGunnerTakesOnlyAVisibleBodyWithItsTag) {
  node({0, 1, 0});
  node({0, 1, -20});
  characters::new_ai_team& g = teamGunner({0, 1, 0});
  box("Wall", {0, 2, 6}, {10, 4, 0.5f});
  box("Hidden", {0, 1, 10}, glm::vec3(1.0f), true).setTag("Enemy");
  box("Untagged", {12, 1, 0}, glm::vec3(1.0f), true);
  seconds(1.0f);
  EXPECT_EQ(g.target, g.defaulttarget) << "nothing to take";
  EXPECT_LT(g.transform().position().z, -1.0f) << "it patrols";
  EXPECT_EQ(weaponOf(g).count("Fire"), 0);
  engine::GameObject& enemy = box("Enemy", g.transform().position() + glm::vec3(8, 0, 0), glm::vec3(1.0f), true);
  enemy.setTag("Enemy");
  seconds(2.0f);
  EXPECT_EQ(g.target.get(), &enemy);
  EXPECT_GT(weaponOf(g).count("Fire"), 0) << "within 15 m and 40 degrees";
  enemy.destroy();
  seconds(0.1f);
  EXPECT_EQ(g.target, g.defaulttarget);
}

// A zombie gunner limps along its patrol at 1 m/s, runs at a target it sees at 6 m/s and stands
// for its strike under "ZombieAttack"; on watch it stands until it sees one.
TEST_F(GunnerTest, ZombieGunnerLimpsOnPatrolRunsAtWhatItSeesAndStandsToStrike) {
  node({0, 1, 0});
  node({0, 1, 30});
  characters::AI_zomby& z = zombieGunner({0, 1, 0}, true);
  characters::AI_zomby& watch = zombieGunner({100, 1, 0}, false);
  engine::Animation& walking = *z.gameObject().getComponent<engine::Animation>();
  engine::Animation& standing = *watch.gameObject().getComponent<engine::Animation>();
  seconds(1.0f);
  const float before = z.transform().position().z;
  seconds(2.0f);
  EXPECT_NEAR(z.transform().position().z - before, 2.0f, 0.3f) << "1 m/s";
  EXPECT_EQ(walkingClip(walking), "ZombieLimpWalk");
  EXPECT_EQ(walkingClip(standing), "ZombieIdleA");
  EXPECT_LT(glm::distance(watch.transform().position(), glm::vec3(100, 1, 0)), 0.05f);

  Heard& prey = listener("Prey", z.transform().position() + glm::vec3(0, 0, 28));
  prey.gameObject().setTag("Player");
  z.target = prey.gameObject().handle();
  watch.target = prey.gameObject().handle();
  const float start = z.transform().position().z;
  seconds(1.0f);
  EXPECT_NEAR(z.transform().position().z - start, 6.0f, 1.0f) << "6 m/s";
  EXPECT_EQ(walkingClip(walking), "ZombieRun");
  EXPECT_EQ(weaponOf(z).count("Fire"), 0) << "not yet within 15 m";
  seconds(1.3f);
  EXPECT_EQ(z.currentSpeed(), 0.0f) << "it stands for the strike";
  EXPECT_TRUE(walking.isPlaying("ZombieAttack"));
  seconds(0.3f);
  EXPECT_EQ(walkingClip(walking), "ZombieIdleA");
  seconds(2.0f);
  EXPECT_GT(weaponOf(z).count("Fire"), 0);
  EXPECT_LT(glm::distance(watch.transform().position(), glm::vec3(100, 1, 0)), 0.05f) << "the prey is 100 m away";
}

}  // namespace
}  // namespace characters_test

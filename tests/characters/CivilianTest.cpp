#include <glm/geometric.hpp>

#include "characters/MEN_AI.h"
#include "characters/MEN_PILOT.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/SceneMessages.h"
#include "tests/characters/CharactersFixture.h"

namespace characters_test {
namespace {

using characters::MEN_AI;
using characters::MEN_PILOT;

class CivilianTest : public CharactersTest {
protected:
  /// A person named `name` at `position` facing +Z, with a volume and a body that carries the
  /// clips of `clipFile`.
  engine::GameObject& person(const std::string& name, glm::vec3 position, const char* clipFile,
                             std::initializer_list<const char*> clips) {
    engine::GameObject& p = scene.createObject(name);
    p.transform().setPosition(position);
    auto& volume = p.addComponent<engine::BoxCollider>();
    volume.setSize({0.6f, 1.8f, 0.6f});
    volume.setCenter({0, 0.9f, 0});
    engine::GameObject& bodyObject = scene.createObject("Body", &p);
    auto& animation = bodyObject.addComponent<engine::Animation>();
    for (const char* clip : clips) animation.addClip(std::string(clipFile) + "#" + clip, clip);
    return p;
  }
  /// A civilian man standing about, his attention distance fixed at 8 m after his start.
  MEN_AI& civilian(glm::vec3 position, float fearDraw = 0.5f) {
    engine::GameObject& p = person("Men", position, "anim/man.json",
                                   {"maleWalk", "maleWalk02", "maleIdle", "maleRun", "maleGetHit", "maleMelee04",
                                    "maleSideDodge", "maleCrouch", "maleDuckBlock", "maleDeath01"});
    auto& ai = p.addComponent<MEN_AI>();
    ai.obj_Animate = p.findChild("Body")->handle();
    ai.ifNotPatroll = true;
    steps(1);
    ai.Dist_to_Drone_max = 8;
    ai.pRandomMoveFear = fearDraw;
    return ai;
  }
  int points(const Heard& drone) const {
    int sum = 0;
    for (const auto& [message, value] : drone.log)
      if (message == "AplyGuiScore") sum += int(value);
    return sum;
  }
};

// Calm, he stares at a drone within his attention distance and is hurt by one within 1.5 m;
// frightened, he flees at a fearful walk or a run by his draw, or reacts at random up close.
TEST_F(CivilianTest, StaresFleesOrIsHurtByTheDronesDistance) {
  struct Case {
    float droneAt;
    bool frightened;
    float fearDraw;
    float speed;       // his speed 0.1 s later, unless hurt
    bool hurt;
  } cases[] = {
      {5.0f, false, 0.5f, 0.0f, false},    // stares
      {12.0f, false, 0.5f, 0.0f, false},   // stands about (no waypoints)
      {5.0f, true, 0.1f, 1.3f / 3, false}, // flees at a fearful walk
      {5.0f, true, 0.9f, 3.3f, false},     // flees running
      {1.0f, false, 0.5f, 0.0f, true},     // hurt at once
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.droneAt << " m, frightened " << c.frightened);
    x += 100.0f;
    Heard& drone = listener("Drone", {x, 1, c.droneAt});
    MEN_AI& man = civilian({x, 0, 0}, c.fearDraw);
    man.obj_Attaked = drone.gameObject().handle();
    man.isFear = c.frightened;
    steps(5);
    EXPECT_EQ(man.hitPoints < 100.0f, c.hurt);
    if (c.hurt) {
      EXPECT_EQ(drone.captions, std::vector<std::string>{"Attack Human! "});
      EXPECT_EQ(points(drone), -1);
      seconds(1.5f);
      EXPECT_TRUE(man.isFear) << "frightened for 10 s once the hurt is over";
      continue;
    }
    EXPECT_FLOAT_EQ(man.pSpeed, c.speed);
    EXPECT_EQ(man.ifSeeToTargetAttack, !c.frightened) << "he faces the drone unless he flees";
    EXPECT_TRUE(drone.captions.empty());
    drone.gameObject().destroy();
    steps(1);  // gone before the next civilian looks for a drone
  }
}

TEST_F(CivilianTest, TwentyHurtsKillHimAtTheCostOfTwentyPointsAndFiveMore) {
  Heard& drone = listener("Drone", {0, 1, 30});
  MEN_AI& man = civilian({0, 0, 0});
  for (int i = 0; i < 20; ++i) {
    foundation::send(man.gameObject(), "GetHit", 5.0f);
    seconds(1.5f);
  }
  EXPECT_FALSE(man.ifAlive);
  EXPECT_EQ(drone.captions.size(), 21u);
  EXPECT_EQ(points(drone), -20 - 5);
  EXPECT_FALSE(man.gameObject().getComponent<engine::BoxCollider>()->enabled());
  seconds(10.0f);
  EXPECT_EQ(named("Men").size(), 1u) << "the body stays";
}

// He measures the distance again only after distance / 20 + 0.15 s: 1.15 s for a drone 20 m
// away, so a quick approach is noticed late.
TEST_F(CivilianTest, AFarDroneIsMeasuredAgainOnlyLater) {
  Heard& drone = listener("Drone", {0, 1, 20});
  MEN_AI& man = civilian({0, 0, 0});
  steps(1);
  drone.transform().setPosition({0, 1, 5});
  seconds(1.1f);
  EXPECT_NEAR(man.Dist_to_obj_Attack, 20.0f, 0.1f);
  seconds(0.1f);
  EXPECT_NEAR(man.Dist_to_obj_Attack, 5.1f, 0.1f);
}

// A zombie that strikes him has his attention for 6 s; then he watches the drone again.
TEST_F(CivilianTest, AZombieThatStrikesHimHasHisAttentionForSixSeconds) {
  Heard& drone = listener("Drone", {0, 30, 0});
  MEN_AI& man = civilian({0, 0, 6});
  characters::ZOMB_AI& z = zombie({0, 0, 0});
  float struck = -1.0f;
  for (int i = 0; i < int(15.0f / kStep) && struck < 0.0f; ++i) {
    steps(1);
    if (man.obj_Attaked.get() == &z.gameObject()) struck = float(i) * kStep;
  }
  ASSERT_GE(struck, 0.0f) << "the zombie came and struck";
  seconds(5.8f);
  EXPECT_EQ(man.obj_Attaked.get(), &z.gameObject());
  seconds(0.3f);
  EXPECT_EQ(man.obj_Attaked.get(), &drone.gameObject());
}

TEST_F(CivilianTest, ThePilotCostsAPointAHitAndHisDeathDetonatesTheDrone) {
  Heard& drone = listener("Drone", {0, 1, 3});
  engine::GameObject& p = person("Pilot", {0, 0, 0}, "anim/pilot.json",
                                 {"maleIdle_Pilot_sidit", "maleGetHit", "maleDeath01"});
  auto& pilot = p.addComponent<MEN_PILOT>();
  pilot.obj_Animate = p.findChild("Body")->handle();
  steps(1);
  foundation::send(p, "GetHit", 40.0f);
  seconds(1.0f);
  EXPECT_EQ(pilot.hitPoints, 60.0f);
  EXPECT_EQ(drone.captions, std::vector<std::string>{"Attack Human! "});
  EXPECT_EQ(points(drone), -1);
  EXPECT_EQ(drone.count("Detonate"), 0);
  foundation::send(p, "ApplyDamage", 60.0f);
  foundation::send(p, "Detonate");
  EXPECT_EQ(drone.count("Detonate"), 1) << "told once";
  seconds(2.0f);
  EXPECT_TRUE(named("Pilot").empty());
}

}  // namespace
}  // namespace characters_test

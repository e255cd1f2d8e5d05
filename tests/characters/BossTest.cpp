#include "characters/ZOMB_AI_BOSS.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/SceneMessages.h"
#include "tests/characters/CharactersFixture.h"

namespace characters_test {
namespace {

using characters::ZOMB_AI_BOSS;
using foundation::Receiver;
using foundation::Scope;

using Log = std::vector<std::pair<std::string, float>>;

class BossTest : public CharactersTest {
protected:
  /// The boss of the game's content at `position`, throwing a plain ball.
  ZOMB_AI_BOSS& boss(glm::vec3 position) {
    engine::GameObject& made = make("prefabs/characters/boss_zombie.json", position);
    auto& b = *made.getComponent<ZOMB_AI_BOSS>();
    engine::Prefab ball = prefab("Ball");
    engine::GameObject& original = *templates.resolve(ball.root.id());
    original.addComponent<engine::SphereCollider>();
    original.addComponent<engine::Rigidbody>().useGravity = false;
    b.projectile = ball;
    return b;
  }
  static constexpr float kRisen = 3.0f;  // its sensing starts then
};

TEST_F(BossTest, ThrowsFireballsInsideHalfItsRadiusUpToTwelveMetresUp) {
  struct Case {
    glm::vec3 drone;
    bool throws;
  } cases[] = {{{0, 10, 10}, true}, {{0, 13, 10}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drone.y);
    listener("Drone", c.drone);
    ZOMB_AI_BOSS& b = boss({0, 0, 0});
    seconds(kRisen + 1.0f);
    EXPECT_GE(b.Dist_to_Target_Max, 30.0f);
    EXPECT_LE(b.Dist_to_Target_Max, 35.0f);
    const auto balls = named("Ball(Clone)");
    EXPECT_EQ(!balls.empty(), c.throws);
    if (c.throws) {
      const glm::vec3 v = balls[0]->getComponent<engine::Rigidbody>()->velocity();
      EXPECT_NEAR(glm::length(v), 10.0f, 0.1f);
      EXPECT_GT(v.z, 0.0f) << "thrown toward the drone";
      EXPECT_GT(v.y, 0.0f);
    }
    for (engine::GameObject* o : scene.findAllNamed("Drone")) o->destroy();
    b.gameObject().destroy();
    for (engine::GameObject* o : balls) o->destroy();
    steps(1);
  }
}

TEST_F(BossTest, TellsTheDroneItsHealthAtRiseEveryHitAndDeath) {
  Heard& drone = listener("Drone", {0, 30, 60});
  ZOMB_AI_BOSS& b = boss({0, 0, 0});
  steps(1);
  EXPECT_EQ(drone.log, (Log{{"viewZombStartLife", 500.0f}}));
  seconds(kRisen);
  b.RandRot = 10.0f;
  for (float damage : {120.0f, 300.0f, 200.0f, 50.0f})
    foundation::send(b.gameObject(), "ApplyDamage", damage, Scope::Object, Receiver::Required);
  EXPECT_EQ(drone.log, (Log{{"viewZombStartLife", 500.0f},
                            {"viewZombUpdateLife", 380.0f},
                            {"viewZombUpdateLife", 80.0f},
                            {"viewZombKillLife", 0.0f}}))
      << "a hit on the dead boss says nothing";
}

TEST_F(BossTest, BlowsUpCarsThatComeWithinThreeMetresAndLivesOn) {
  ZOMB_AI_BOSS& b = boss({0, 0, 0});
  Heard& nearCar = listener("Mobile_Car_1", {2.5f, 0.8f, 0});
  Heard& farCar = listener("Mobile_Car_2", {-4.0f, 0.8f, 0});
  seconds(kRisen + 0.1f);
  EXPECT_EQ(nearCar.count("Detonate"), 1);
  EXPECT_EQ(farCar.count("Detonate"), 0);
  EXPECT_TRUE(b.ifAlive);
}

}  // namespace
}  // namespace characters_test

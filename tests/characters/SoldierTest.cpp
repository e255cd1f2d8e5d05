#include <glm/geometric.hpp>

#include "characters/SOLDER_AI.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/SceneMessages.h"
#include "tests/characters/CharactersFixture.h"

namespace characters_test {
namespace {

using characters::SOLDER_AI;

class SoldierTest : public CharactersTest {
protected:
  /// A soldier named "Soldier" at `position` facing +Z, standing (no waypoints), with the
  /// soldier's clips and a template for his shot sound, so that shots can be counted.
  SOLDER_AI& soldier(glm::vec3 position) {
    engine::GameObject& s = scene.createObject("Soldier");
    s.transform().setPosition(position);
    auto& volume = s.addComponent<engine::BoxCollider>();
    volume.setSize({0.6f, 1.8f, 0.6f});
    volume.setCenter({0, 0.9f, 0});
    engine::GameObject& bodyObject = scene.createObject("Body", &s);
    auto& animation = bodyObject.addComponent<engine::Animation>();
    for (const char* clip : {"idle", "walk", "run", "hit", "attack", "destroy", "uklon", "croach", "block", "fearwalk"})
      animation.addClip(std::string("anim/soldier.json#") + clip, clip);
    auto& ai = s.addComponent<SOLDER_AI>();
    ai.obj_Animate = bodyObject.handle();
    ai.ifNotPatroll = true;
    ai.voice_attack = shotSound;
    return ai;
  }
  /// A stand-in zombie: a volume named "Zomby" that records its hits.
  Heard& zomby(glm::vec3 position) {
    Heard& z = listener("Zomby", position + glm::vec3(0, 0.9f, 0));
    z.gameObject().getComponent<engine::BoxCollider>()->setSize({0.6f, 1.8f, 0.6f});
    return z;
  }
  int shots() const { return int(named("Shot(Clone)").size()); }

  engine::Prefab shotSound = prefab("Shot");
};

TEST_F(SoldierTest, DrawsHisRangeBetweenTenAndFifteenMetres) {
  float lowest = 100.0f, highest = 0.0f;
  for (int i = 0; i < 40; ++i) {
    SOLDER_AI& s = soldier({float(i) * 40.0f, 0, 0});
    steps(1);
    lowest = std::min(lowest, s.Dist_to_Target_Max);
    highest = std::max(highest, s.Dist_to_Target_Max);
  }
  EXPECT_GE(lowest, 10.0f);
  EXPECT_LE(highest, 15.0f);
  EXPECT_LT(highest - lowest, 5.0f);
  EXPECT_GT(highest - lowest, 2.5f) << "the range is drawn, not fixed";
}

// With no zombie in sight he watches the drone and shoots at it only inside his range.
TEST_F(SoldierTest, ShootsAtTheDroneOnlyWithinHisRange) {
  struct Case {
    float droneAt;
    bool shoots;
  } cases[] = {{12.0f, true}, {14.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.droneAt);
    for (engine::GameObject* old : scene.roots())
      if (old->name() != "Ground") old->destroy();
    steps(1);
    SOLDER_AI& s = soldier({0, 0, 0});
    Heard& drone = listener("Drone", {0, 1, c.droneAt});
    steps(1);
    s.Dist_to_Target_Max = 13.0f;
    seconds(4.0f);
    EXPECT_EQ(s.obj_Attaked.get(), &drone.gameObject());
    EXPECT_EQ(shots() > 0, c.shoots);
    EXPECT_EQ(s.pSpeed, 0.0f) << "he never closes in";
  }
}

// About half of his shots hit, each with 30 and a push of 5 along the line of fire.
TEST_F(SoldierTest, HalfHisShotsHitForThirty) {
  SOLDER_AI& s = soldier({0, 0, 0});
  Heard& z = zomby({0, 0, 6});
  auto& heavy = z.gameObject().addComponent<engine::Rigidbody>();
  heavy.useGravity = false;
  heavy.setMass(1000.0f);  // so that the pushes do not carry it out of his range
  seconds(60.0f);
  ASSERT_EQ(s.obj_Attaked.get(), &z.gameObject());
  const int fired = shots();
  const int hits = z.count("GetHit");
  EXPECT_GT(fired, 40) << "a shot every 0.9 to 1.5 s";
  EXPECT_LT(fired, 70);
  EXPECT_GT(hits, fired * 3 / 10);
  EXPECT_LT(hits, fired * 7 / 10);
  for (const auto& [message, damage] : z.log) EXPECT_EQ(damage, 30.0f) << message;
  EXPECT_GT(z.gameObject().getComponent<engine::Rigidbody>()->velocity().z, 0.0f) << "pushed away from him";
}

// He looks for zombies once a second, sees them only in the open, and turns back to the drone
// when his zombie's volume goes off (it died).
TEST_F(SoldierTest, LooksForZombiesOnceASecondAndNotThroughWalls) {
  SOLDER_AI& s = soldier({0, 0, 0});
  Heard& drone = listener("Drone", {0, 20, 0});
  steps(1);
  s.Dist_to_Target_Max = 12.0f;
  steps(10);
  Heard& hidden = zomby({-6, 0, 0});
  box("Wall", {-3, 1, 0}, {0.4f, 4, 4});
  Heard& open = zomby({6, 0, 0});
  EXPECT_EQ(s.obj_Attaked.get(), &drone.gameObject());
  seconds(0.7f);
  EXPECT_EQ(s.obj_Attaked.get(), &drone.gameObject()) << "not before the next look";
  seconds(0.2f);
  EXPECT_EQ(s.obj_Attaked.get(), &open.gameObject());
  seconds(3.0f);
  EXPECT_NE(s.obj_Attaked.get(), &hidden.gameObject());

  open.gameObject().getComponent<engine::BoxCollider>()->setEnabled(false);
  steps(1);
  EXPECT_EQ(s.obj_Attaked.get(), &drone.gameObject());
}

TEST_F(SoldierTest, AHurtFrightensHimAndDeathRemovesHimFiveSecondsLater) {
  SOLDER_AI& s = soldier({0, 0, 0});
  steps(1);
  foundation::send(s.gameObject(), "GetHit", 30.0f);
  EXPECT_FALSE(s.pEnable);
  EXPECT_EQ(s.hitPoints, 70.0f);
  seconds(2.0f);
  EXPECT_TRUE(s.pEnable);
  EXPECT_TRUE(s.isFear);
  seconds(9.0f);
  EXPECT_FALSE(s.isFear);

  foundation::send(s.gameObject(), "ApplyDamage", 70.0f);
  EXPECT_FALSE(s.ifAlive);
  EXPECT_FALSE(scene.findAllNamed("Soldier")[0]->getComponent<engine::BoxCollider>()->enabled());
  s.ApplyDamage(50.0f);
  EXPECT_EQ(s.hitPoints, 0.0f) << "a dead soldier takes no more damage";
  seconds(4.9f);
  EXPECT_EQ(named("Soldier").size(), 1u);
  seconds(0.2f);
  EXPECT_TRUE(named("Soldier").empty());
}

}  // namespace
}  // namespace characters_test

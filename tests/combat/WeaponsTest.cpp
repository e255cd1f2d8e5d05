#include <glm/geometric.hpp>

#include "combat/MachineGun.h"
#include "combat/MachineGun1.h"
#include "combat/Projectile.h"
#include "combat/RocketLauncher.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/SceneMessages.h"
#include "tests/combat/CombatFixture.h"

namespace combat_test {
namespace {

// Sends "Fire" to its object every frame, as a held trigger does.
class HeldTrigger : public engine::Behaviour {
public:
  // Let go by the test once its time is up, so that bullets in flight can land without new ones
  // following.
  bool held = true;

protected:
  void onFrame() override {
    // Optional, so a frame in which nothing on the object answers "Fire" is no error.
    if (held) foundation::send(gameObject(), "Fire", {}, foundation::Scope::Object, foundation::Receiver::Optional);
  }
};

// Each weapon's rate, clip and reload under a trigger held for `seconds` at 60 frames a second.
TEST_F(CombatTest, EachWeaponFiresAtItsRateWhileItsAmmunitionLasts) {
  enum Weapon { Gun, Gun1, Launcher };
  // The machine gun fires 20 bullets in 1 s, so its clip of 30 is dry after about 1.5 s and 2 s
  // still gives 30 hits. In the third case 40 bullets have struck and the clip is back at 40, at
  // the cost of one spare clip.
  struct Case {
    const char* label;
    Weapon weapon;
    float seconds;
    int hits;       // bullets that struck the target, or rockets launched
    int left;       // bullets in the clip, or rockets left
    int spareClips;
  } cases[] = {
      {"machine gun, 1 s", Gun, 1.0f, 20, 10, 1},
      {"machine gun, dry clip ignores the trigger", Gun, 2.0f, 30, 0, 1},
      {"machine gun 1 reloads a spare clip when dry", Gun1, 2.25f, 40, 40, 19},
      {"rocket launcher, one rocket per half second", Launcher, 1.0f, 2, 18, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Static, so the hits can't push it out of the line of fire.
    engine::GameObject& target = box("Target", {0, 0, 3}, {2, 2, 0.2f}, false);
    MessageLog& heard = target.addComponent<MessageLog>();
    engine::GameObject& weapon = scene.createObject("Weapon");
    combat::Gun* gun = nullptr;
    combat::RocketLauncher* launcher = nullptr;
    if (c.weapon == Gun) {
      gun = &weapon.addComponent<combat::MachineGun>();
      // Sets the clip to the 30 bullets that the first two cases count down from.
      gun->bulletsLeft = 30;
    } else if (c.weapon == Gun1) {
      gun = &weapon.addComponent<combat::MachineGun1>();
    } else {
      launcher = &weapon.addComponent<combat::RocketLauncher>();
      engine::GameObject& rocket = templates.createObject("Rocket");
      rocket.addComponent<engine::SphereCollider>().setRadius(0.1f);
      rocket.addComponent<engine::Rigidbody>().useGravity = false;
      launcher->projectile.root = rocket.handle();
    }
    weapon.addComponent<HeldTrigger>();
    // Adding 0.5 rounds to the nearest frame, so a product a hair under a whole number doesn't
    // lose one: 2.25 s gives 135 frames.
    for (int frame = 0; frame < int(c.seconds * 60.0f + 0.5f); ++frame) scene.step(1.0f / 60.0f);
    weapon.getComponent<HeldTrigger>()->held = false;
    scene.step(0.5f);  // bullets still in flight arrive
    if (gun) {
      // Turns total damage back into a count of bullets: at 5 damage each, a total of 100 is 20
      // hits. The 0.5 absorbs rounding in the sum.
      EXPECT_EQ(int(heard.total("ApplyDamage") / gun->damage + 0.5f), c.hits);
      EXPECT_EQ(gun->GetBulletsLeft(), c.left);
      EXPECT_EQ(gun->clips, c.spareClips);
    } else {
      EXPECT_EQ(int(named("Rocket(Clone)").size()), c.hits);
      EXPECT_EQ(launcher->ammoCount, c.left);
    }
    for (engine::GameObject* o : named("Rocket(Clone)")) o->destroy();
    target.destroy();
    weapon.destroy();
    // Lets the removals take effect before the next case builds its own target and weapon.
    scene.step(0.02f);
  }
}

TEST_F(CombatTest, ALaunchedRocketFliesAtItsSpeedAlongTheLauncher) {
  engine::GameObject& weapon = scene.createObject("Launcher");
  // Forward is +z without a rotation; a quarter turn about y brings it to +x.
  weapon.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // facing +x
  auto& launcher = weapon.addComponent<combat::RocketLauncher>();
  launcher.initialSpeed = 35.0f;
  engine::GameObject& rocket = templates.createObject("Rocket");
  rocket.addComponent<engine::SphereCollider>().setRadius(0.1f);
  rocket.addComponent<engine::Rigidbody>().useGravity = false;
  launcher.projectile.root = rocket.handle();
  // Called directly and read without a step, so this is the launch velocity itself.
  launcher.Fire();
  ASSERT_EQ(named("Rocket(Clone)").size(), 1u);
  const glm::vec3 v = named("Rocket(Clone)")[0]->getComponent<engine::Rigidbody>()->velocity();
  EXPECT_NEAR(v.x, 35.0f, 1e-3f);
  // Together with the x check this rules out sideways speed: if x alone is 35 and the length is
  // 35, y and z are 0.
  EXPECT_NEAR(glm::length(v), 35.0f, 1e-3f);
}

TEST_F(CombatTest, AShotOnTheCarrierShowsNoSparksButStillHurtsAndPushes) {
  engine::GameObject& carrier = scene.createObject("Drone");
  // The gun's rootObj is the empty object above, so the bullet hits something that shares only its
  // name with the carrier. That is enough to hold back the sparks.
  engine::GameObject& wreck = box("Drone", {0, 0, 4});  // another object of the carrier's name
  MessageLog& heard = wreck.addComponent<MessageLog>();
  engine::GameObject& sparks = scene.createObject("Sparks");
  // Stopped here, so sparks found playing later would have come from the shot.
  sparks.addComponent<engine::ParticleSystem>().stop();
  engine::GameObject& weapon = scene.createObject("Gun");
  auto& gun = weapon.addComponent<combat::MachineGun>();
  gun.bulletsLeft = 5;
  gun.rootObj = carrier.handle();
  gun.hitParticles = sparks.handle();
  steps(1);
  gun.Fire();
  // Five steps, 0.1 s, give the bullet time to reach the box, whose near face is at z = 3.5.
  steps(5);
  EXPECT_FLOAT_EQ(heard.total("ApplyDamage"), 5.0f);
  EXPECT_GT(wreck.getComponent<engine::Rigidbody>()->velocity().z, 0.0f);
  EXPECT_FALSE(sparks.getComponent<engine::ParticleSystem>()->isPlaying());
  // Still at the origin: the sparks weren't moved to the point of impact either.
  EXPECT_EQ(sparks.transform().position(), glm::vec3(0.0f));
}

// A projectile fired from inside its carrier's collider passes through it and leaves its blast
// (and the fireball its scorch mark) where it strikes the wall ahead.
// A carrier with a launcher, a wall ahead of it along +z and an unarmed shot template; a projectile
// class is added to the shot by each test.
class ProjectileRangeTest : public CombatTest {
protected:
  void setUpRange(float carrierSize, float wallZ) {
    carrier = &box("Carrier", {0, 0, 0}, glm::vec3(carrierSize), false);
    wall = &box("Wall", {0, 0, wallZ}, {6, 6, 1}, false);
    engine::GameObject& weapon = scene.createObject("Launcher", carrier);
    launcher = &weapon.addComponent<combat::RocketLauncher>();
    launcher->parentObj_not_collider = carrier->handle();
    shot = &templates.createObject("Shot");
    shot->addComponent<engine::SphereCollider>().setRadius(0.1f);
    shot->addComponent<engine::Rigidbody>().useGravity = false;
    launcher->projectile.root = shot->handle();
  }
  // Fires once from a settled range and lets the shot fly.
  void fireAndFly() {
    steps(1);
    launcher->Fire();
    seconds(0.6f);
  }
  void tearDownRange() {
    for (const char* made : {"Blast(Clone)", "Scorch(Clone)"})
      for (engine::GameObject* o : named(made)) o->destroy();
    carrier->destroy();
    wall->destroy();
    shot->destroy();
    steps(1);
    templates.flushDestroyed();
  }

  engine::GameObject* carrier = nullptr;
  engine::GameObject* wall = nullptr;
  engine::GameObject* shot = nullptr;
  combat::RocketLauncher* launcher = nullptr;
};

TEST_F(ProjectileRangeTest, ProjectilesIgnoreTheirCarrierAndLeaveTheirBlastWhereTheyStrike) {
  enum Kind { KindRocket, KindRocket1, KindFireBall, KindFireBallZomb };
  struct Case {
    const char* label;
    Kind kind;
    bool blastAtContact;  // at the wall, or where the ball was when it struck
    bool scorch;
  } cases[] = {{"Rocket", KindRocket, true, false},
               {"Rocket1", KindRocket1, true, false},
               {"Fire_Ball1", KindFireBall, false, true},
               {"Fire_Ball_Zomb", KindFireBallZomb, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    setUpRange(2.0f, 6.5f);
    combat::Projectile* projectile = nullptr;
    switch (c.kind) {
      case KindRocket: {
        auto& r = shot->addComponent<combat::Rocket>();
        r.explosion_2 = r.explosion_3 = prefab("Blast");
        projectile = &r;
        break;
      }
      case KindRocket1: projectile = &shot->addComponent<combat::Rocket1>(); break;
      case KindFireBall: {
        auto& f = shot->addComponent<combat::Fire_Ball1>();
        f.sled = prefab("Scorch");
        projectile = &f;
        break;
      }
      case KindFireBallZomb: projectile = &shot->addComponent<combat::Fire_Ball_Zomb>(); break;
    }
    projectile->explosion = prefab("Blast");
    fireAndFly();
    EXPECT_TRUE(named("Shot(Clone)").empty());
    ASSERT_EQ(named("Blast(Clone)").size(), 1u);
    const glm::vec3 blast = named("Blast(Clone)")[0]->transform().position();
    // The wall's face is at z = 6; the ball's centre is a radius short of it, or a step's travel.
    if (c.blastAtContact) {
      EXPECT_NEAR(blast.z, 6.0f, 0.1f);  // Bullet reports contacts within its collision margin
    } else {
      EXPECT_NEAR(blast.z, 5.9f, 0.45f);
      EXPECT_LT(blast.z, 6.0f);
    }
    EXPECT_EQ(named("Scorch(Clone)").size(), c.scorch ? 1u : 0u);
    if (c.scorch) {
      EXPECT_NEAR(named("Scorch(Clone)")[0]->transform().position().y, 0.15f, 0.05f);
    }
    tearDownRange();
  }
}

// A rocket that strikes something before it has flown its arming distance ends without a blast:
// fired from a drone resting on the ground it meets the ground at once.
TEST_F(ProjectileRangeTest, ARocketStrikingWithinItsArmingDistanceEndsWithoutABlast) {
  struct Case {
    float wallZ;
    bool blast;
  } cases[] = {{1.5f, false}, {6.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wallZ);
    setUpRange(0.4f, c.wallZ);
    auto& rocket = shot->addComponent<combat::Rocket1>();
    rocket.explosion = prefab("Blast");
    rocket.armingDistance = 2.0f;
    fireAndFly();
    EXPECT_TRUE(named("Shot(Clone)").empty());
    EXPECT_EQ(named("Blast(Clone)").size(), c.blast ? 1u : 0u);
    tearDownRange();
  }
}

TEST_F(CombatTest, AnUnspentRocketEndsAfterItsTimeOutLeavingItsTrail) {
  engine::GameObject& rocket = scene.createObject("Rocket");
  rocket.addComponent<combat::Rocket1>();
  engine::GameObject& trail = scene.createObject("Trail", &rocket);
  auto& smoke = trail.addComponent<engine::ParticleSystem>();
  // 145 steps, with the rocket still flying; the 10 steps below reach 3.1 s, so the time-out must
  // fall between the two.
  seconds(2.9f);
  EXPECT_NE(scene.find("Rocket"), nullptr);
  // Nothing here started the smoke: a new particle system plays by itself, which is why other
  // tests stop theirs first.
  EXPECT_TRUE(smoke.isPlaying());
  seconds(0.2f);
  EXPECT_EQ(scene.find("Rocket"), nullptr);
  ASSERT_NE(scene.find("Trail"), nullptr);
  // The trail was detached before the rocket went, so the smoke reference is still good for the
  // last check.
  EXPECT_EQ(scene.find("Trail")->parent(), nullptr);
  EXPECT_FALSE(smoke.isPlaying());
}

}  // namespace
}  // namespace combat_test

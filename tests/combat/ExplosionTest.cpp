#include <glm/geometric.hpp>

#include "combat/Explosion.h"
#include "combat/ExplosionRules.h"
#include "combat/WeaponLook.h"
#include "tests/combat/CombatFixture.h"

namespace combat_test {
namespace {

// A 1 m box whose face nearest the blast lies `distance` metres from it along +x.
glm::vec3 boxAt(float distance) { return {distance + 0.5f, 0.0f, 0.0f}; }

// Damage and push of a default blast (radius 5, power 10, damage 100) by the distance of a
// target's nearest point: the rule and the members that hurt and push every collider.
TEST_F(CombatTest, ABlastHurtsAndPushesByDistanceFromItsCentreToTheEdge) {
  struct Case {
    float distance;
    float damage;
    float push;  // m/s gained by a 1 kg body from the impulse
  } cases[] = {{0.0f, 100.0f, 10.0f}, {2.5f, 50.0f, 5.0f}, {5.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    EXPECT_FLOAT_EQ(combat::damageByDistance(c.distance, 5.0f, 100.0f), c.damage);

    engine::GameObject& target = box("Target", boxAt(c.distance));
    MessageLog& heard = target.addComponent<MessageLog>();
    scene.createObject("Blast").addComponent<combat::Explosion_Advanced1>();
    steps(1);
    EXPECT_NEAR(heard.total("ApplyDamage"), c.damage, 1e-3f);
    const glm::vec3 v = target.getComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(glm::length(v), c.push, 1e-3f);
    if (c.push > 0.0f) {
      EXPECT_GT(v.y, 0.0f);                        // lifted...
      if (c.distance > 0.0f) {
        EXPECT_GT(v.x, 0.0f);  // ...and away from the centre
      }
    }
    target.destroy();
    scene.find("Blast")->destroy();
    steps(1);
  }
}

// What sets the members apart: whom they hurt, by which message, and how hard they push.
TEST_F(CombatTest, EachBlastHurtsItsOwnTargetsWithItsOwnMessageAndPush) {
  enum Member { FireballZomb, Separat, Advanced, Simple, Light };
  struct Case {
    const char* label;
    Member member;
    const char* targetName;
    int targetLayer;
    bool dynamic;
    const char* message;
    float damage;
    float push;  // m/s gained by the 1 kg target in the blast's step
  } cases[] = {
      {"fireball hurts a person", FireballZomb, "Civilian", 0, true, "GetHit", 50.0f, 5.0f},
      {"fireball spares a zombie but pushes it", FireballZomb, "my_Zomby_3", 0, true, "GetHit", 0.0f, 5.0f},
      {"layered blast in its layer", Separat, "Crate", 8, true, "GetHit", 50.0f, 5.0f},
      {"layered blast outside its layer", Separat, "Crate", 9, true, "GetHit", 0.0f, 0.0f},
      {"advanced pushes with a force over one step", Advanced, "Crate", 0, true, "ApplyDamage", 50.0f, 5.0f * kStep},
      {"simple hurts bodies", Simple, "Crate", 0, true, "ApplyDamage", 50.0f, 5.0f * kStep},
      {"simple leaves static things alone", Simple, "Wall", 0, false, "ApplyDamage", 0.0f, 0.0f},
      {"light pops without hurting", Light, "Crate", 0, true, "ApplyDamage", 0.0f, 4.0f * 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const float distance = c.member == Light ? 0.5f : 2.5f;
    engine::GameObject& target = box(c.targetName, boxAt(distance), glm::vec3(1.0f), c.dynamic);
    target.setLayer(c.targetLayer);
    MessageLog& heard = target.addComponent<MessageLog>();
    engine::GameObject& blast = scene.createObject("Blast");
    switch (c.member) {
      case FireballZomb: blast.addComponent<combat::Explosion_Fireball_Zomb>(); break;
      case Separat: blast.addComponent<combat::Explosion_Advanced_separat>().Layer = 1 << 8; break;
      case Advanced: blast.addComponent<combat::Explosion_Advanced>(); break;
      case Simple: blast.addComponent<combat::Explosion_Simple>(); break;
      case Light: blast.addComponent<combat::ExplosionLight>(); break;
    }
    steps(1);
    EXPECT_NEAR(heard.total(c.message), c.damage, 1e-3f);
    EXPECT_TRUE(heard.heard.empty() || heard.heard[0].first == c.message);
    if (c.dynamic) {
      EXPECT_NEAR(glm::length(target.getComponent<engine::Rigidbody>()->velocity()), c.push, 1e-3f);
    }
    target.destroy();
    blast.destroy();
    steps(1);
  }
}

TEST_F(CombatTest, ABlastIsGoneAfterItsLifeTime) {
  struct Case {
    const char* label;
    bool simple;
    float life;
  } cases[] = {{"simple", true, 1.0f}, {"advanced", false, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::GameObject& blast = scene.createObject("Blast");
    if (c.simple)
      blast.addComponent<combat::Explosion_Simple>();
    else
      blast.addComponent<combat::Explosion_Advanced>();
    const engine::ObjectHandle handle = blast.handle();
    seconds(c.life - 0.1f);
    EXPECT_NE(handle.get(), nullptr);
    seconds(0.2f);
    EXPECT_EQ(handle.get(), nullptr);
  }
}

// A blast near static ground leaves its scorch mark there; one high up, or over a body, none.
TEST_F(CombatTest, ABlastNearTheGroundLeavesAScorchMark) {
  struct Case {
    const char* label;
    float height;
    bool onBody;
    bool scorched;
  } cases[] = {{"1 m up", 1.0f, false, true}, {"3 m up", 3.0f, false, false}, {"over a crate", 1.0f, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::GameObject& ground = box("Ground", {0, -0.5f, 0}, {20, 1, 20}, c.onBody);
    engine::GameObject& blast = scene.createObject("Blast");
    blast.transform().setPosition({0, c.height, 0});
    blast.addComponent<combat::BlastLook>().scorch = prefab("Scorch");
    steps(1);
    ASSERT_EQ(named("Scorch(Clone)").size(), c.scorched ? 1u : 0u);
    if (c.scorched) {
      EXPECT_NEAR(named("Scorch(Clone)")[0]->transform().position().y, 0.02f, 1e-3f);
    }
    for (engine::GameObject* o : named("Scorch(Clone)")) o->destroy();
    ground.destroy();
    blast.destroy();
    steps(1);
  }
}

}  // namespace
}  // namespace combat_test

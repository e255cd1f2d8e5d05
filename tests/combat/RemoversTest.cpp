#include "combat/Autodestruct.h"
#include "combat/FPSPlayer.h"
#include "combat/InstantDeathCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/combat/CombatFixture.h"

namespace combat_test {
namespace {

TEST_F(CombatTest, TimedRemoversTakeTheirObjectAwayOnTime) {
  struct Case {
    const char* label;
    float life;
    std::function<void(engine::GameObject&)> add;
  } cases[] = {
      {"Autodestruct", 2.0f, [](engine::GameObject& o) { o.addComponent<combat::Autodestruct>().TimeDestrucy = 2; }},
      {"Autodestruct_Sound", 0.5f,
       [](engine::GameObject& o) { o.addComponent<combat::Autodestruct_Sound>().TimeDestrucy = 0.5f; }},
      {"Autodestruct_ragdoll", 1.0f,
       [this](engine::GameObject& o) {
         // The lambda captures the fixture because the corpse template has to be made in its
         // template scene.
         auto& r = o.addComponent<combat::Autodestruct_ragdoll>();
         r.TimeDestrucy = 1;
         r.AfterDestroy = prefab("Corpse");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::GameObject& o = scene.createObject("Leftover");
    o.transform().setPosition({1, 2, 3});
    c.add(o);
    const engine::ObjectHandle handle = o.handle();
    // Checks 0.1 s either side of the set time: for a life of 0.5 s the object is there after 20
    // steps and gone after 30.
    seconds(c.life - 0.1f);
    EXPECT_NE(handle.get(), nullptr);
    seconds(0.2f);
    EXPECT_EQ(handle.get(), nullptr);
  }
  // Only the ragdoll case sets a replacement, so the three cases together leave one corpse.
  ASSERT_EQ(named("Corpse(Clone)").size(), 1u);
  // The leftover stood at y = 2; its replacement appears 1 m higher.
  EXPECT_EQ(named("Corpse(Clone)")[0]->transform().position(), glm::vec3(1, 3, 3));
}

TEST_F(CombatTest, AKillZoneRemovesWholeBodiesAndKillsTheWalkingPlayer) {
  engine::GameObject& zone = scene.createObject("Abyss");
  zone.transform().setPosition({0, -5, 0});
  zone.transform().setLocalScale({20, 2, 20});
  zone.addComponent<combat::InstantDeathCollider>();
  ASSERT_NE(zone.getComponent<engine::BoxCollider>(), nullptr);
  EXPECT_TRUE(zone.getComponent<engine::BoxCollider>()->isTrigger());

  // A body whose collider sits on a child: the whole body goes, not just the child.
  engine::GameObject& car = scene.createObject("Car");
  car.addComponent<engine::Rigidbody>();
  engine::GameObject& wheel = scene.createObject("Wheel", &car);
  wheel.addComponent<engine::SphereCollider>().setRadius(0.4f);
  // A walking player is killed, not removed.
  engine::GameObject& player = box("Player", {3, 0, 0});
  player.getComponent<engine::Rigidbody>()->useGravity = true;
  auto& health = player.addComponent<combat::FPSPlayer>();

  const engine::ObjectHandle carHandle = car.handle();
  seconds(1.5f);
  EXPECT_EQ(carHandle.get(), nullptr);
  EXPECT_NE(scene.find("Player"), nullptr);
  EXPECT_LT(health.hitPoints, 0.0f);
  EXPECT_FALSE(health.enabled());
}

}  // namespace
}  // namespace combat_test

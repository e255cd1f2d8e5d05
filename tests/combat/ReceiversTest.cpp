/*
 * Checks what damage does to the things that can be hurt: hit points lost, death or detonation,
 * and what is left behind. The first test sends the three damage messages through a child object;
 * the others call the component directly and then step the scene. Effects of the call itself are
 * checked before the next step, while removal of the object is checked after one. Replacements are
 * template objects, so what a death creates is found under the template's name with "(Clone)"
 * added.
 */
#include <functional>

#include "combat/CharacterDamage.h"
#include "combat/CharacterDamage1.h"
#include "combat/CharacterDamage_Respawn.h"
#include "combat/DamageReceiver.h"
#include "combat/FPSPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/SceneMessages.h"
#include "tests/combat/CombatFixture.h"

namespace combat_test {
namespace {

using foundation::Receiver;
using foundation::Scope;

// Every receiver's answer to the three damage messages: hit points left, and whether it is gone.
TEST_F(CombatTest, EachReceiverAnswersTheDamageMessagesItKnows) {
  // The trailing underscore keeps this type from hiding foundation::Receiver, which the send below
  // needs.
  struct Receiver_ {
    const char* name;
    // The address lies inside the component, so it may be read only while the target still exists.
    std::function<float*(engine::GameObject&)> add;  // adds the receiver, returns its hit points
  };
  const Receiver_ receivers[] = {
      {"CharacterDamage", [](engine::GameObject& o) { return &o.addComponent<combat::CharacterDamage>().hitPoints; }},
      {"CharacterDamage1", [](engine::GameObject& o) { return &o.addComponent<combat::CharacterDamage1>().hitPoints; }},
      {"CharacterDamage_Respawn",
       [](engine::GameObject& o) { return &o.addComponent<combat::CharacterDamage_Respawn>().hitPoints; }},
      {"DamageReceiver", [](engine::GameObject& o) { return &o.addComponent<combat::DamageReceiver>().hitPoints; }},
      {"DamageReceiver1", [](engine::GameObject& o) { return &o.addComponent<combat::DamageReceiver1>().hitPoints; }},
      {"FPSPlayer", [](engine::GameObject& o) { return &o.addComponent<combat::FPSPlayer>().hitPoints; }},
  };
  // The message carries 40, so a receiver that takes damage goes from 100 to 60, and one that
  // doesn't know the message stays at 100. Detonate rows that end in removal also show 100: the
  // object goes without its hit points being spent.
  struct Case {
    const char* receiver;
    const char* message;
    float hitPointsLeft;
    bool gone;
  } cases[] = {
      {"CharacterDamage", "ApplyDamage", 60, false},         {"CharacterDamage", "GetHit", 60, false},
      {"CharacterDamage", "Detonate", 100, true},            {"CharacterDamage1", "ApplyDamage", 60, false},
      {"CharacterDamage1", "GetHit", 100, false},            {"CharacterDamage1", "Detonate", 100, true},
      {"CharacterDamage_Respawn", "ApplyDamage", 60, false}, {"CharacterDamage_Respawn", "GetHit", 100, false},
      {"CharacterDamage_Respawn", "Detonate", 100, true},    {"DamageReceiver", "ApplyDamage", 60, false},
      {"DamageReceiver", "GetHit", 100, false},              {"DamageReceiver", "Detonate", 100, true},
      {"DamageReceiver1", "ApplyDamage", 60, false},         {"DamageReceiver1", "GetHit", 100, false},
      {"DamageReceiver1", "Detonate", 100, true},            {"FPSPlayer", "ApplyDamage", 60, false},
      {"FPSPlayer", "GetHit", 100, false},                   {"FPSPlayer", "Detonate", 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.receiver) + " " + c.message);
    engine::GameObject& target = scene.createObject("Target");
    engine::GameObject& part = scene.createObject("Part", &target);
    float* hitPoints = nullptr;
    for (const Receiver_& r : receivers)
      if (std::string(r.name) == c.receiver) hitPoints = r.add(target);
    // Catches a receiver name in the table that matches no entry above, before the pointer is
    // read.
    ASSERT_NE(hitPoints, nullptr);
    // Sent upward from a part, as bullets and blasts send it; no receiver required.
    foundation::send(part, engine::OperationName(std::string_view(c.message)), 40.0f, Scope::Upwards, Receiver::Optional);
    // Read before the step, because a detonated target is gone after it and the pointer with it.
    EXPECT_FLOAT_EQ(*hitPoints, c.hitPointsLeft);
    const engine::ObjectHandle handle = target.handle();
    steps(1);
    EXPECT_EQ(handle.get() == nullptr, c.gone);
    // Survivors are removed by hand, so that each case starts without the target of the one
    // before.
    if (engine::GameObject* left = handle.get()) left->destroy();
    steps(1);
  }
}

TEST_F(CombatTest, APersonDiesOnceLeavingItsRemainsAndCostingThePilotACoin) {
  // The person is given no reference to this object; it is here to hear the text and the score
  // that the death sends out.
  MessageLog& drone = scene.createObject("Drone").addComponent<MessageLog>();
  engine::GameObject& person = scene.createObject("Civilian");
  person.transform().setPosition({3, 0, 4});
  auto& damage = person.addComponent<combat::CharacterDamage>();
  damage.deadReplacement = prefab("Corpse");
  damage.PickUpBonus = prefab("Bonus");
  damage.SmokeFX = prefab("Smoke");

  // One point short of death: 100 - 99 leaves 1, and even after a step there is no corpse.
  damage.ApplyDamage(99.0f);
  steps(1);
  EXPECT_FLOAT_EQ(damage.hitPoints, 1.0f);
  EXPECT_TRUE(named("Corpse(Clone)").empty());

  damage.ApplyDamage(1.0f);
  damage.ApplyDamage(50.0f);  // already dead: changes nothing, leaves nothing more
  EXPECT_FLOAT_EQ(damage.hitPoints, 0.0f);
  steps(1);
  EXPECT_EQ(scene.find("Civilian"), nullptr);
  for (const char* left : {"Corpse(Clone)", "Bonus(Clone)", "Smoke(Clone)"}) {
    ASSERT_EQ(named(left).size(), 1u) << left;
    EXPECT_EQ(named(left)[0]->transform().position(), glm::vec3(3, 0, 4)) << left;
  }
  // One text and a score of exactly -1 also show that the hit on the dead person wasn't counted; a
  // second death would add another text and bring the score to -2.
  EXPECT_EQ(drone.texts, std::vector<std::string>{"Attack Human! "});
  EXPECT_FLOAT_EQ(drone.total("AplyGuiScore"), -1.0f);
}

TEST_F(CombatTest, AHitPersonRaisesTheAlarmForItsTimeThenItGoesQuiet) {
  engine::GameObject& person = scene.createObject("Guard");
  engine::GameObject& lights = scene.createObject("AlarmLights");
  auto& damage = person.addComponent<combat::CharacterDamage>();
  damage.ifAlarm = true;
  damage.TimeOutAlarm = 2;
  damage.objAlarm = lights.handle();
  damage.AlarmSoundInst = prefab("Siren");
  steps(1);
  // Dark before any hit, so the later check can only pass if the alarm switches the lights on.
  EXPECT_FALSE(lights.activeSelf());

  damage.ApplyDamage(10.0f);
  seconds(0.52f);  // the alarm starts 0.25 to 0.5 s after the hit
  EXPECT_TRUE(lights.activeSelf());
  EXPECT_EQ(named("Siren(Clone)").size(), 1u);
  damage.ApplyDamage(10.0f);  // a hit during the alarm does not start another
  // This ends 2.52 s after the first hit. The alarm starts at 0.5 s at the latest and lasts 2 s,
  // so it is over by then unless the second hit prolonged or restarted it.
  seconds(2.0f);
  EXPECT_FALSE(lights.activeSelf());
  EXPECT_TRUE(named("Siren(Clone)").empty());
  EXPECT_TRUE(damage.TimeOuted);
}

TEST_F(CombatTest, ARagdollTakesOverInTheBodysPose) {
  engine::GameObject& body = scene.createObject("Soldier");
  engine::GameObject& arm = scene.createObject("Arm", &body);
  // An offset and a turn unlike the default pose; with the body at x = 5 the arm stands at (5.4,
  // 1.2, 0) in the world.
  arm.transform().setLocalPosition({0.4f, 1.2f, 0});
  arm.transform().setLocalRotation(glm::angleAxis(glm::radians(70.0f), glm::vec3(0, 0, 1)));
  body.transform().setPosition({5, 0, 0});
  auto& damage = body.addComponent<combat::CharacterDamage1>();
  engine::GameObject& ragdoll = templates.createObject("Ragdoll");
  // Left in its default pose, so the clone's arm can match the soldier's only if the pose is
  // carried over on death.
  templates.createObject("Arm", &ragdoll);
  damage.deadReplacement.root = ragdoll.handle();

  // No step follows: the ragdoll must exist when the call returns, and the soldier's arm is still
  // there to compare with.
  damage.Detonate();
  ASSERT_EQ(named("Ragdoll(Clone)").size(), 1u);
  const engine::GameObject* made = named("Ragdoll(Clone)")[0];
  const engine::GameObject* madeArm = made->findChild("Arm");
  EXPECT_EQ(made->transform().position(), glm::vec3(5, 0, 0));
  EXPECT_NEAR(glm::distance(madeArm->transform().position(), arm.transform().position()), 0.0f, 1e-5f);
  // The dot product of two unit quaternions is 1 when they hold the same rotation.
  EXPECT_NEAR(glm::dot(madeArm->transform().rotation(), arm.transform().rotation()), 1.0f, 1e-5f);
}

TEST_F(CombatTest, ADestroyedPropBurnsForItsDelayThenExplodesLeavingAMovingWreck) {
  engine::GameObject& prop = box("Barrel", {0, 1, 0});
  // The barrel has no gravity and touches nothing, so it still moves at 2 m/s when the delay ends,
  // and the wreck must take over that speed.
  prop.getComponent<engine::Rigidbody>()->setVelocity({2, 0, 0});
  engine::GameObject& fire = scene.createObject("Fire", &prop);
  auto& flames = fire.addComponent<engine::ParticleSystem>();
  // Stopped first, so that flames seen playing later were started by the damage.
  flames.stop();
  auto& receiver = prop.addComponent<combat::DamageReceiver>();
  receiver.detonationDelay = 2.0f;
  receiver.explosion = prefab("Blast");
  engine::GameObject& wreck = templates.createObject("Wreck");
  wreck.addComponent<engine::BoxCollider>();
  wreck.addComponent<engine::Rigidbody>().useGravity = false;
  receiver.deadReplacement.root = wreck.handle();
  steps(1);
  EXPECT_FALSE(flames.isPlaying());

  receiver.ApplyDamage(100.0f);
  // Burning starts within the call, before any step.
  EXPECT_TRUE(flames.isPlaying());
  // 95 steps, just short of the 2 s delay; the 10 steps further down bring it to 2.1 s, just past
  // it.
  seconds(1.9f);
  EXPECT_NE(scene.find("Barrel"), nullptr);
  EXPECT_TRUE(named("Blast(Clone)").empty());
  seconds(0.2f);
  EXPECT_EQ(scene.find("Barrel"), nullptr);
  EXPECT_EQ(named("Blast(Clone)").size(), 1u);
  ASSERT_EQ(named("Wreck(Clone)").size(), 1u);
  EXPECT_NEAR(named("Wreck(Clone)")[0]->getComponent<engine::Rigidbody>()->velocity().x, 2.0f, 1e-3f);
  // The fire was left behind where the barrel stood, no longer burning.
  ASSERT_NE(scene.find("Fire"), nullptr);
  // A null parent shows the fire was detached before the barrel went, which is also why the flames
  // reference can still be read below.
  EXPECT_EQ(scene.find("Fire")->parent(), nullptr);
  EXPECT_FALSE(flames.isPlaying());
}

}  // namespace
}  // namespace combat_test

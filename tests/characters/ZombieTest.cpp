#include <algorithm>
#include <functional>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeightField.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "foundation/SceneMessages.h"
#include "tests/characters/CharactersFixture.h"

namespace characters_test {
namespace {

using characters::ZOMB_AI;
using foundation::Receiver;
using foundation::Scope;

constexpr float kSensingStarts = 3.0f;  // seconds after the zombie is made

class ZombieTest : public CharactersTest {
protected:
  /// Steps until `done` holds or `limit` seconds pass; the game time it took.
  template <class F>
  float until(F done, float limit = 15.0f) {
    const double start = scene.clock().time();
    for (int i = 0; i < int(limit / kStep) && !done(); ++i) steps(1);
    return float(scene.clock().time() - start);
  }
  static bool sees(const ZOMB_AI& z, const engine::GameObject& victim) { return z.obj_Attaked.get() == &victim; }
};

TEST_F(ZombieTest, SensesWithinItsRadiusFourTimesASecondOnceRisenAndNotThroughWalls) {
  // Pairs 100 m apart: a drone 14 m from one zombie (inside 15 m) and 16 m from the other.
  ZOMB_AI& nearZombie = zombie({0, 0, 0});
  ZOMB_AI& farZombie = zombie({100, 0, 0});
  Heard& nearDrone = listener("Drone", {0, 0.5f, 14});
  Heard& farDrone = listener("Drone", {100, 0.5f, 16});
  seconds(kSensingStarts - 0.1f);
  EXPECT_EQ(nearZombie.obj_Attaked, nearZombie.IdleTargetObj) << "no sensing while it rises";
  seconds(0.2f);
  EXPECT_TRUE(sees(nearZombie, nearDrone.gameObject()));
  EXPECT_FALSE(sees(farZombie, farDrone.gameObject()));

  // A wall put between them hides the drone at the next pass, a quarter of a second later.
  box("House", nearZombie.transform().position() + glm::vec3(0, 1, 3), {6, 4, 0.4f});
  steps(1);
  EXPECT_TRUE(sees(nearZombie, nearDrone.gameObject()));
  seconds(0.26f);
  EXPECT_EQ(nearZombie.obj_Attaked, nearZombie.IdleTargetObj);
}

TEST_F(ZombieTest, ChoosesPeopleAndTheDroneButNeverAnotherZombie) {
  ZOMB_AI& z = zombie({0, 0, 0});
  zombie({3, 0, 0});
  Heard& man = listener("Men", {0, 0.5f, 8});
  seconds(kSensingStarts + 0.1f);
  EXPECT_TRUE(sees(z, man.gameObject()));
  EXPECT_EQ(z.pSpeed, z.pSpeedRun) << "it runs at its victim";
}

TEST_F(ZombieTest, SeesTheDroneWhenTheLineMeetsOneOfItsParts) {
  ZOMB_AI& z = zombie({0, 0, 0});
  Heard& drone = listener("Drone", {0, 0.5f, 8});
  engine::GameObject& arm = box("frame_luch_4_1", {0, 0.55f, 7.6f}, {1.0f, 0.2f, 0.2f});
  arm.setParent(&drone.gameObject());
  seconds(kSensingStarts + 0.1f);
  EXPECT_TRUE(sees(z, drone.gameObject()));
}

TEST_F(ZombieTest, StrikesWithinReachHalfASecondAfterTheStrikeStarts) {
  ZOMB_AI& z = zombie({0, 0, 0});
  Heard& drone = listener("Drone", {0, 0.5f, 6}, true);
  seconds(kSensingStarts);
  until([&] { return drone.count("ChangeTarget") > 0; });
  ASSERT_EQ(drone.count("ChangeTarget"), 1) << "the strike tells the victim who attacks it";
  EXPECT_TRUE(z.pCheckDist);
  EXPECT_FALSE(z.pEnable);
  const float blowAfter = until([&] { return drone.count("GetHit") > 0; });
  EXPECT_NEAR(blowAfter, 0.5f, kStep * 1.5f);
  EXPECT_EQ(drone.log.back(), (std::pair<std::string, float>("GetHit", 30.0f)));
  const glm::vec3 push = drone.gameObject().getComponent<engine::Rigidbody>()->velocity();
  EXPECT_GT(push.z, 0.0f) << "the blow pushes the victim away from the zombie";
}

TEST_F(ZombieTest, AVictimThatLeavesReachWithinHalfASecondIsNotHit) {
  zombie({0, 0, 0});
  Heard& drone = listener("Drone", {0, 0.5f, 6}, true);
  seconds(kSensingStarts);
  until([&] { return drone.count("ChangeTarget") > 0; });
  drone.transform().setPosition({0, 0.5f, 13});
  seconds(0.6f);
  EXPECT_EQ(drone.count("GetHit"), 0);
  EXPECT_EQ(drone.gameObject().getComponent<engine::Rigidbody>()->velocity(), glm::vec3(0.0f));
}

TEST_F(ZombieTest, ReelsWhenHitThenGoesOn) {
  ZOMB_AI& z = zombie({0, 0, 0});
  seconds(kSensingStarts);
  ASSERT_TRUE(z.pEnable);
  foundation::send(z.gameObject(), "GetHit", 40.0f, Scope::Object, Receiver::Required);
  EXPECT_FALSE(z.pEnable);
  EXPECT_EQ(z.hitPoints, 60.0f);
  EXPECT_EQ(z.pSpeed, 0.0f);
  const float reel = z.obj_Animate.get()->getComponent<engine::Animation>()->clipLength("damage");
  ASSERT_GT(reel, 0.0f);
  const float took = until([&] { return z.pEnable; });
  EXPECT_NEAR(took, reel, kStep * 1.5f);
}

TEST_F(ZombieTest, WalksItsFourWaypointsInALoop) {
  ZOMB_AI& z = zombie({0, 0, 0}, {{0, 0, 4}, {4, 0, 4}, {4, 0, 0}, {0, 0, -1}});
  std::vector<int> visited{z.pCurrentPoint};
  until([&] {
    if (z.pCurrentPoint != visited.back()) visited.push_back(z.pCurrentPoint);
    return visited.size() == 5;
  }, 40.0f);
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST_F(ZombieTest, FeelersTurnItAwayFromAWallAndZombiesTurnAwayFromEachOther) {
  ZOMB_AI& walker = zombie({0, 0, 0}, {{0, 0, 20}, {1, 0, 20}, {1, 0, 21}, {0, 0, 21}});
  box("House", {0, 1, 1.6f}, {8, 4, 0.4f});
  seconds(kSensingStarts + 0.1f);
  EXPECT_TRUE(walker.ifContactToBuild);
  EXPECT_EQ(walker.pRotContactRay, -35) << "both feelers blocked: it turns left";
  const float yaw = walker.transform().eulerAngles().y;
  seconds(0.5f);
  EXPECT_NE(walker.transform().eulerAngles().y, yaw);

  ZOMB_AI& a = zombie({50, 0, 0});
  ZOMB_AI& b = zombie({50.5f, 0, 0});
  b.transform().setEulerAngles({0, 30, 0});
  seconds(kSensingStarts + 0.1f);
  EXPECT_TRUE(a.ifContactToZomb);
  EXPECT_TRUE(b.ifContactToZomb);
  EXPECT_EQ(a.ContactTrans.get(), &b.gameObject());
}

struct DeathCase {
  const char* name;
  float randRot;
  bool ragdoll;
};

TEST_F(ZombieTest, DeathsAreReportedOnceAndOnlyAnimatedOnesLeaveACoin) {
  for (const DeathCase c : {DeathCase{"animated", 10.0f, false}, DeathCase{"ragdoll", 90.0f, true}}) {
    SCOPED_TRACE(c.name);
    Heard& generator = listener("Zomby_Generator", {0, -20, 0});
    Heard& checkpoint = listener("Check_7", {0, -20, 0});
    ZOMB_AI& z = zombie({0, 0, 0});
    z.CheckPointObjname = "Check_7";
    z.fx_coin_bonus = prefab("Coin");
    z.ObjRagdoll = prefab("Ragdoll");
    seconds(kSensingStarts);
    z.RandRot = c.randRot;
    engine::ObjectHandle zombieObject = z.gameObject().handle();
    foundation::send(z.gameObject(), "ApplyDamage", 60.0f, Scope::Object, Receiver::Required);
    foundation::send(z.gameObject(), "ApplyDamage", 60.0f, Scope::Object, Receiver::Required);
    foundation::send(z.gameObject(), "ApplyDamage", 60.0f, Scope::Object, Receiver::Required);
    steps(1);
    EXPECT_EQ(generator.log, (std::vector<std::pair<std::string, float>>{{"Zomb_Count_Update", -1.0f},
                                                                          {"Zomb_Count_Kill_Update", 1.0f}}));
    EXPECT_EQ(checkpoint.count("Detonate"), 1);
    EXPECT_EQ(named("Ragdoll(Clone)").size(), c.ragdoll ? 1u : 0u);
    EXPECT_EQ(zombieObject.get() == nullptr, c.ragdoll) << "a ragdoll death removes the zombie at once";
    seconds(5.0f);
    EXPECT_EQ(named("Coin_Bonus").size(), c.ragdoll ? 0u : 1u);
    seconds(2.1f);
    EXPECT_EQ(zombieObject.get(), nullptr);
    EXPECT_EQ(generator.log.size(), 2u);
    for (engine::GameObject* o : {&generator.gameObject(), &checkpoint.gameObject()}) o->destroy();
    for (engine::GameObject* o : named("Coin_Bonus")) o->destroy();
    for (engine::GameObject* o : named("Ragdoll(Clone)")) o->destroy();
    steps(1);
  }
}

TEST_F(ZombieTest, CarsFallsAndDamageToTheDyingEachReportOneDeath) {
  Heard& generator = listener("Zomby_Generator", {0, -20, 0});
  ZOMB_AI& runOver = zombie({0, 0, 0});
  runOver.fx_coin_bonus = prefab("Coin");
  // Two cars within 2 m in the same sensing pass.
  box("Mobile_Car_1", {1.2f, 0.8f, 0}, {1.5f, 1.2f, 3});
  box("Mobile_Car_2", {-1.2f, 0.8f, 0}, {1.5f, 1.2f, 3});
  ZOMB_AI& faller = zombie({30, 4.5f, 0});
  faller.fx_coin_bonus = prefab("Coin");
  ZOMB_AI& dying = zombie({60, 0, 0});
  dying.fx_coin_bonus = prefab("Coin");
  engine::ObjectHandle fallen = faller.gameObject().handle();
  seconds(0.3f);
  EXPECT_EQ(fallen.get(), nullptr) << "a fall of more than 3 m kills within a quarter of a second";
  seconds(kSensingStarts);
  dying.RandRot = 10.0f;
  foundation::send(dying.gameObject(), "ApplyDamage", 500.0f, Scope::Object, Receiver::Required);
  foundation::send(dying.gameObject(), "DestroyRagdoll", {}, Scope::Object, Receiver::Required);
  foundation::send(dying.gameObject(), "ApplyDamage", 500.0f, Scope::Object, Receiver::Required);
  seconds(6.0f);
  EXPECT_EQ(generator.count("Zomb_Count_Update"), 3);
  EXPECT_EQ(generator.count("Zomb_Count_Kill_Update"), 3);
  EXPECT_EQ(named("Coin_Bonus").size(), 1u) << "only the animated death leaves a coin";
}

TEST_F(ZombieTest, TheGamesZombieFallsAsAJointedRagdollThatIsRemovedLater) {
  engine::GameObject& made = make("prefabs/characters/zombie.json", {0, 0, 0});
  auto* z = made.getComponent<ZOMB_AI>();
  ASSERT_NE(z, nullptr);
  seconds(kSensingStarts);
  z->RandRot = 90.0f;
  foundation::send(made, "ApplyDamage", 100.0f, Scope::Object, Receiver::Required);
  steps(1);
  const auto ragdolls = named("Zombie_Ragdoll(Clone)");
  ASSERT_EQ(ragdolls.size(), 1u);
  engine::ObjectHandle ragdoll = ragdolls[0]->handle();
  const engine::GameObject* hips = ragdolls[0]->findChild("Root/Hips");
  const engine::GameObject* head = ragdolls[0]->findChild("Root/Hips/Spine/Chest/Neck/Head");
  const engine::GameObject* shin = ragdolls[0]->findChild("Root/Hips/ThighL/ShinL");
  ASSERT_TRUE(hips && head && shin);
  const float standingGap = glm::distance(hips->transform().position(), head->transform().position());
  seconds(3.0f);
  EXPECT_LT(hips->transform().position().y, 0.6f) << "it has fallen";
  EXPECT_NEAR(glm::distance(hips->transform().position(), head->transform().position()), standingGap, 0.15f)
      << "the joints hold it together";
  EXPECT_GT(shin->transform().position().y, -0.2f) << "it lies on the ground, not in it";
  seconds(6.0f);
  EXPECT_EQ(ragdoll.get(), nullptr) << "the timed remover takes it away";
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// The town's ground: a height field with cells far wider than a limb, gently uneven, away from
// the fixture's flat ground.
TEST_F(ZombieTest, TheGamesZombieRagdollLiesOnTheTownsTerrainAndFallsAsleepUntilWokenAgain) {
  auto field = std::make_shared<engine::HeightField>();
  field->columns = field->rows = 41;
  field->size = {254, 20, 254};
  field->heights.resize(std::size_t(41) * 41);
  for (int r = 0; r < 41; ++r)
    for (int c = 0; c < 41; ++c) field->heights[std::size_t(r * 41 + c)] = 0.05f * float((r * 7 + c * 3) % 5) + 0.02f * float(c);
  const glm::vec3 corner{173, 0, -127};
  engine::GameObject& terrain = scene.createObject("Terrain");
  terrain.transform().setPosition(corner);
  terrain.addComponent<engine::TerrainCollider>().setField(field);
  const auto groundAt = [&](glm::vec3 p) { return field->heightAt(p.x - corner.x, p.z - corner.z); };

  engine::GameObject& made = make("prefabs/characters/zombie.json", {303.3f, groundAt({303.3f, 0, 0}), 0});
  seconds(kSensingStarts);
  made.getComponent<ZOMB_AI>()->RandRot = 90.0f;
  foundation::send(made, "ApplyDamage", 100.0f, Scope::Object, Receiver::Required);
  steps(1);
  const auto ragdolls = named("Zombie_Ragdoll(Clone)");
  ASSERT_EQ(ragdolls.size(), 1u);
  std::vector<engine::Rigidbody*> parts;
  std::function<void(const engine::GameObject&)> collect = [&](const engine::GameObject& o) {
    if (auto* body = o.getComponent<engine::Rigidbody>()) parts.push_back(body);
    for (const engine::GameObject* child : o.children()) collect(*child);
  };
  collect(*ragdolls[0]);
  ASSERT_EQ(parts.size(), 11u);
  const auto asleep = [&] { return std::all_of(parts.begin(), parts.end(), [](auto* b) { return b->isSleeping(); }); };

  const float fellAsleep = until(asleep, 6.0f);
  EXPECT_LT(fellAsleep, 5.0f) << "it comes to rest well before the remover takes it";
  for (const engine::Rigidbody* part : parts) {
    const glm::vec3 p = part->transform().position();
    EXPECT_GT(p.y, groundAt(p) + 0.02f) << part->gameObject().name() << " lies on the terrain, not in it";
    EXPECT_LT(p.y, groundAt(p) + 0.5f) << part->gameObject().name() << " has fallen";
  }

  // A blow wakes it; it moves, and once it lies still again it sleeps again.
  const glm::vec3 before = parts[0]->transform().position();
  parts[0]->addForce({0, 20, 40}, engine::ForceMode::Impulse);
  steps(5);
  EXPECT_FALSE(asleep());
  EXPECT_LT(until(asleep, 3.0f), 3.0f);
  EXPECT_GT(glm::distance(parts[0]->transform().position(), before), 0.3f) << "the blow moved it";
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(ZombieTest, TheGamesZombieMoansCriesOutWhenHitAndDiesAloud) {
  engine::GameObject& made = make("prefabs/characters/zombie.json", {0, 0, 0});
  auto* z = made.getComponent<ZOMB_AI>();
  ASSERT_NE(z, nullptr);
  // A voice is a copy that plays a clip of the library where the zombie is, and then goes.
  const auto voices = [&](const std::string& name) {
    int playing = 0;
    for (engine::GameObject* copy : named(name + "(Clone)")) {
      const auto* source = copy->getComponent<engine::AudioSource>();
      const engine::AudioClipPtr clip = source ? engine::AudioScene::of(scene).clips().find(source->clip) : nullptr;
      EXPECT_TRUE(clip) << name;
      if (!clip) continue;
      const auto& samples = clip->samples();
      EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.5f) << name << " is heard";
      ++playing;
    }
    return playing;
  };
  seconds(4.05f);
  EXPECT_EQ(voices("Zombie_Moan"), 1) << "it moans 3 or 4 s after it is made";
  z->RandRot = 0.0f;
  foundation::send(made, "GetHit", 40.0f, Scope::Object, Receiver::Required);
  EXPECT_EQ(voices("Zombie_Pain"), 1);
  seconds(1.1f);
  EXPECT_EQ(voices("Zombie_Pain"), 0) << "a voice removes itself";
  foundation::send(made, "ApplyDamage", 100.0f, Scope::Object, Receiver::Required);
  steps(1);
  EXPECT_EQ(voices("Zombie_Death"), 1);
  seconds(4.0f);
  EXPECT_EQ(voices("Zombie_Death") + voices("Zombie_Moan"), 0) << "the dead are silent";
  for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

}  // namespace
}  // namespace characters_test


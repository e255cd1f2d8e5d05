#include <glm/geometric.hpp>

#include "characters/separat_script.h"
#include "characters/separat_solder_ai.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/SceneMessages.h"
#include "tests/characters/CharactersFixture.h"

namespace characters_test {
namespace {

using characters::separat_script;
using characters::separat_solder_ai;

class SeparatistTest : public CharactersTest {
protected:
  engine::Prefab soldierTemplate() {
    engine::Prefab p = prefab("Separatist");
    engine::GameObject& o = *templates.resolve(p.root.id());
    o.addComponent<PathLog>();
    auto& ai = o.addComponent<separat_solder_ai>();
    engine::Prefab shot = prefab("Shot");
    engine::GameObject& ball = *templates.resolve(shot.root.id());
    ball.addComponent<engine::SphereCollider>().setRadius(0.1f);
    ball.addComponent<engine::Rigidbody>().useGravity = false;
    ai.projectile = shot;
    engine::GameObject& launch = templates.createObject("Launch", &o);
    launch.transform().setLocalPosition({0, 1.5f, 0.5f});
    ai.objStartFireBall = launch.handle();
    return p;
  }
  /// Presses and releases `key` over two frames.
  void tap(const std::string& key) {
    for (const bool held : {true, false}) {
      input.setKey(key, held);
      steps(1);
      input.endFrame();
    }
  }
  engine::InputState input;
};

TEST_F(SeparatistTest, AtMostThreeAreOutAndOneReplacesTheFallenWithinThreeSeconds) {
  auto& script = scene.createObject("Script").addComponent<separat_script>();
  script.Obj1 = script.Obj2 = soldierTemplate();
  script.ObjPos1 = script.ObjPos2 = scene.createObject("Door").handle();
  seconds(15.0f);
  EXPECT_EQ(script.SolderCount, 3);
  EXPECT_EQ(named("Separatist(Clone)").size(), 3u);
  foundation::send(*named("Separatist(Clone)")[0], "ApplyDamage", 100.0f, foundation::Scope::Object,
                   foundation::Receiver::Required);
  EXPECT_EQ(script.SolderCount, 2);
  seconds(3.0f);
  EXPECT_EQ(script.SolderCount, 3);
  EXPECT_EQ(named("Separatist(Clone)").size(), 3u);
}

TEST_F(SeparatistTest, TestKeysSendOneMoreAtOnceAndWalkOnOrHaltThem) {
  scene.provide<engine::InputState>(&input);
  auto& script = scene.createObject("Script").addComponent<separat_script>();
  script.Obj1 = script.Obj2 = soldierTemplate();
  script.ObjPos1 = script.ObjPos2 = scene.createObject("Door").handle();
  steps(1);
  tap("q");
  ASSERT_EQ(named("Separatist(Clone)").size(), 1u) << "long before the 3 s are up";
  EXPECT_EQ(script.SolderCount, 1);
  const auto& path = named("Separatist(Clone)")[0]->getComponent<PathLog>()->heard;
  tap("3");
  tap("2");
  EXPECT_EQ(path, (std::vector<std::string>{"Stop", "StartMove"}));
}

TEST_F(SeparatistTest, TheBuildingsHoldBarShowsWholeTenthsAndStopsAtZero) {
  auto& script = scene.createObject("Script").addComponent<separat_script>();
  engine::GameObject& bar = scene.createObject("Bar");
  script.HelthBar = bar.handle();
  script.Obj1 = script.Obj2 = soldierTemplate();
  steps(1);
  EXPECT_EQ(bar.transform().localScale().x, 10.0f);
  foundation::send(script.gameObject(), "ApplyDamage", 5, foundation::Scope::Object, foundation::Receiver::Required);
  EXPECT_EQ(bar.transform().localScale().x, 9.0f);
  script.pZAhvatBuild = 5;
  script.ApplyDamage(10);
  EXPECT_EQ(script.pZAhvatBuild, -5);
  EXPECT_EQ(bar.transform().localScale().x, 0.0f) << "-5 / 10 in whole numbers";
  script.ApplyDamage(10);
  EXPECT_EQ(script.pZAhvatBuild, -5) << "a lost building takes no more";
}

TEST_F(SeparatistTest, NearTheDroneHeStopsAndFiresVolleysOfThreeShotsASecondApart) {
  scene.createObject("Drone").transform().setPosition({0, 1.5f, 15});
  engine::GameObject& soldier = scene.instantiate(*soldierTemplate().get(), glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  auto& ai = *soldier.getComponent<separat_solder_ai>();
  steps(1);
  ai.MinDistance = 20;
  std::vector<double> shotTimes;
  glm::vec3 firstShot(0.0f);
  for (int i = 0; i < int(6.0f / kStep); ++i) {
    const std::size_t before = named("Shot(Clone)").size();
    steps(1);
    if (named("Shot(Clone)").size() > before) shotTimes.push_back(scene.clock().time());
    if (shotTimes.size() == 1 && firstShot == glm::vec3(0.0f))
      firstShot = named("Shot(Clone)")[0]->getComponent<engine::Rigidbody>()->velocity();
  }
  ASSERT_EQ(shotTimes.size(), 3u);
  EXPECT_NEAR(shotTimes[1] - shotTimes[0], 1.0, 2.5 * kStep);
  EXPECT_NEAR(shotTimes[2] - shotTimes[1], 1.0, 2.5 * kStep);
  EXPECT_NEAR(glm::length(firstShot), 20.0f, 0.1f);
  EXPECT_GT(firstShot.z, 19.0f) << "fired at the drone";
  const auto& path = soldier.getComponent<PathLog>()->heard;
  EXPECT_EQ(path, (std::vector<std::string>{"Stop"})) << "he stands while the first volley is spent";
  seconds(8.0f);
  EXPECT_EQ(named("Shot(Clone)").size(), 6u) << "the ammunition refills after 10 s";
  EXPECT_EQ(path, (std::vector<std::string>{"Stop", "StartMove"})) << "after a refilled volley he walks on";
}

}  // namespace
}  // namespace characters_test

#include <set>

#include <glm/geometric.hpp>

#include "characters/Zomby_Generator.h"
#include "characters/Zomby_Trigger_Teleport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText3D.h"
#include "foundation/SceneMessages.h"
#include "tests/characters/CharactersFixture.h"

namespace characters_test {
namespace {

using characters::ZOMB_AI;
using characters::Zomby_Generator;

class SpawnerTest : public CharactersTest {
protected:
  SpawnerTest() {
    engine::GameObject& g = scene.createObject("Zomby_Generator");
    generator = &g.addComponent<Zomby_Generator>();
    engine::Prefab zombie = prefab("Zombie");
    templates.resolve(zombie.root.id())->addComponent<ZOMB_AI>();
    generator->InstantZombObj = zombie;
    generator->InstantMenObj = prefab("Civilian");
    engine::ObjectHandle* points[] = {&generator->target1, &generator->target2, &generator->target3,
                                      &generator->target4, &generator->target5, &generator->target6,
                                      &generator->target7, &generator->target8, &generator->target9,
                                      &generator->target10};
    for (int i = 0; i < 10; ++i) {
      engine::GameObject& p = scene.createObject("Route_" + std::to_string(i + 1));
      p.transform().setPosition({float(i) * 15.0f, 0, 0});
      p.transform().setEulerAngles({0, float(i) * 10.0f, 0});
      *points[i] = p.handle();
    }
    engine::ObjectHandle* starts[] = {&generator->StartPoint1, &generator->StartPoint2, &generator->StartPoint3};
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& p = scene.createObject("Start_" + std::to_string(i + 1));
      p.transform().setPosition({float(i) * 3.0f, 0, -30});
      p.transform().setEulerAngles({0, 40.0f + float(i) * 50.0f, 0});
      *starts[i] = p.handle();
    }
    for (engine::ObjectHandle* display : {&generator->ObjtextCount, &generator->ObjtextCountKill}) {
      engine::GameObject& d = scene.createObject("Display");
      d.addComponent<engine::UiText3D>();
      *display = d.handle();
    }
  }

  std::vector<ZOMB_AI*> zombies() const {
    std::vector<ZOMB_AI*> out;
    for (engine::GameObject* o : named("Zomby")) out.push_back(o->getComponent<ZOMB_AI>());
    return out;
  }
  std::string shown(const engine::ObjectHandle& display) const {
    return display.get()->getComponent<engine::UiText3D>()->text;
  }

  Zomby_Generator* generator = nullptr;
};

TEST_F(SpawnerTest, KeepsTenAliveSpawningOneASecondAndCountsKills) {
  steps(1);
  EXPECT_EQ(generator->pCountZomb, 1) << "the first zombie comes at once";
  seconds(4.0f);
  EXPECT_EQ(generator->pCountZomb, 5);
  seconds(8.0f);
  EXPECT_EQ(generator->pCountZomb, 10);
  EXPECT_EQ(zombies().size(), 10u);
  EXPECT_EQ(shown(generator->ObjtextCount), "10");

  ZOMB_AI* victim = zombies().front();
  foundation::send(victim->gameObject(), "ApplyDamage", 1000.0f, foundation::Scope::Object,
                   foundation::Receiver::Required);
  EXPECT_EQ(generator->pCountZomb, 9);
  EXPECT_EQ(generator->PCountZombKill, 1);
  EXPECT_EQ(shown(generator->ObjtextCountKill), "1");
  seconds(1.0f);
  EXPECT_EQ(generator->pCountZomb, 10) << "a killed zombie is replaced within a second";
}

TEST_F(SpawnerTest, ZombiesStartOnOneOfThreeRoutesThatAllEndAtTheFourthPoint) {
  const engine::GameObject* first[] = {generator->target1.get(), generator->target5.get(), generator->target8.get()};
  std::set<int> routes;
  for (int i = 0; i < 10; ++i) {
    steps(1);
    const int route = generator->RandomGenerWay;
    routes.insert(route);
    ZOMB_AI* made = zombies().back();
    EXPECT_EQ(made->target1.get(), first[route - 1]);
    EXPECT_EQ(made->target4, generator->target4);
    EXPECT_FALSE(made->ifNotPatroll);
    EXPECT_LT(glm::distance(made->transform().position(), first[route - 1]->transform().position()), 0.5f);
    seconds(1.0f - kStep);
  }
  EXPECT_EQ(routes, (std::set<int>{1, 2, 3}));
}

TEST_F(SpawnerTest, PlacesThreeCiviliansAllFacingTheFirstStartPoint) {
  steps(1);
  const auto men = named("Men");
  ASSERT_EQ(men.size(), 3u);
  const glm::quat facing = generator->StartPoint1.get()->transform().rotation();
  for (const engine::GameObject* man : men) EXPECT_GT(std::abs(glm::dot(man->transform().rotation(), facing)), 0.9999f);
}

TEST_F(SpawnerTest, TheTeleportMakesOneZombieFiveToNineSecondsLaterWithoutCounting) {
  generator->gameObject().setActive(false);
  auto& teleport = scene.createObject("Teleport").addComponent<characters::Zomby_Trigger_Teleport>();
  teleport.InstantZombObj = generator->InstantZombObj;
  teleport.PositionZombStartGen = generator->target9;
  foundation::send(teleport.gameObject(), "TelepotrZomb", {}, foundation::Scope::Object, foundation::Receiver::Required);
  seconds(4.9f);
  EXPECT_TRUE(zombies().empty());
  seconds(4.2f);
  ASSERT_EQ(zombies().size(), 1u);
  EXPECT_EQ(generator->pCountZomb, 0);
}

}  // namespace
}  // namespace characters_test

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/world/TrafficFixture.h"
#include "world/Any_boxs_optimizier.h"
#include "world/Bonus_boxs_optimizier.h"
#include "world/svetofor_object.h"

namespace world_test {
namespace {

class ProximityTest : public TrafficTest {
protected:
  // `count` children of `manager`'s object at x = 10, 20, 30...
  std::vector<engine::GameObject*> children(engine::Behaviour& manager, int count, const std::string& name) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < count; ++i) {
      engine::GameObject& o = scene.createObject(name, &manager.gameObject());
      o.transform().setPosition({10.0f * float(i + 1), 0, 0});
      made.push_back(&o);
    }
    return made;
  }
  static int activeCount(const std::vector<engine::GameObject*>& objects) {
    int n = 0;
    for (const engine::GameObject* o : objects) n += o->activeSelf();
    return n;
  }
};

TEST_F(ProximityTest, TheGenericManagerExaminesOneChildPerFrameAndPassesOncePerPause) {
  point("Drone", {0, 0, 0});
  auto& manager = scene.createObject("Props").addComponent<world::Any_boxs_optimizier>();
  manager.MinDist_1 = 25;
  const auto props = children(manager, 5, "Prop");  // 10..50 m away: the first two are near
  for (engine::GameObject* p : props) p->setActive(false);
  props[0]->setActive(true);

  // A pass begins with the first frame: one child per frame, in order.
  steps(1);
  EXPECT_EQ(manager.pMaxCount, 5);
  EXPECT_EQ(manager.pTempCount, 1);
  EXPECT_TRUE(props[0]->activeSelf());
  EXPECT_FALSE(props[1]->activeSelf());
  steps(1);
  EXPECT_TRUE(props[1]->activeSelf());  // woken on its own frame
  props[4]->setActive(true);
  steps(2);
  EXPECT_TRUE(props[4]->activeSelf());
  steps(1);
  EXPECT_FALSE(props[4]->activeSelf());
  EXPECT_FALSE(manager.ifSart);  // the pass is over after five frames
  EXPECT_EQ(manager.pTempCount, 0);

  // Nothing is examined until the pause ends; then the next pass sees the drone moved.
  scene.find("Drone")->transform().setPosition({50, 0, 0});
  steps(10);
  EXPECT_TRUE(props[1]->activeSelf());
  seconds(1.0f);
  EXPECT_FALSE(props[0]->activeSelf());
  EXPECT_TRUE(props[4]->activeSelf());
}

TEST_F(ProximityTest, AManagedLightShownAgainRestartsAndArmedMenAreToldToLookAround) {
  point("Drone", {0, 0, 0});
  auto& lights = scene.createObject("Lights").addComponent<world::Any_boxs_optimizier>();
  lights.MinDist_1 = 25;
  lights.ifSvetoforSend = true;
  engine::GameObject& lightObject = scene.createObject("Svetofor_Object", &lights.gameObject());
  lightObject.transform().setPosition({10, 0, 0});
  auto& light = lightObject.addComponent<world::svetofor_object>();
  light.pPauseColors = 2;
  seconds(2.5f);
  ASSERT_EQ(light.phase(), world::svetofor_object::Phase::YellowToRed);
  lightObject.setActive(false);
  seconds(1.0f);  // the next pass finds it near and off: shown, from phase 1
  EXPECT_TRUE(lightObject.activeSelf());
  EXPECT_EQ(light.phase(), world::svetofor_object::Phase::MainGreen);

  auto& men = scene.createObject("Men").addComponent<world::Any_boxs_optimizier>();
  men.MinDist_1 = 25;
  men.ifZMenSend = true;
  Hurt& near = zombie({5, 0, 0});
  near.gameObject().setParent(&men.gameObject());
  log.clear();
  steps(1);
  // UpdateSphere is required: the recorder has no such operation, so the one error line says so.
  EXPECT_FALSE(log.errors().empty());
}

TEST_F(ProximityTest, AUsedBonusBoxStaysHiddenUntilAnotherIsUsedAndHideBoxsDarkensAll) {
  point("Drone", {0, 0, 0});
  auto& boxes = scene.createObject("Boxs_Bonus").addComponent<world::Bonus_boxs_optimizier>();
  EXPECT_EQ(boxes.MinDist_1, 50);
  const auto all = children(boxes, 3, "box_bonus");  // 10, 20 and 30 m away
  engine::GameObject& glint = scene.createObject("Glint");
  engine::Prefab coin;
  coin.root = glint.handle();
  boxes.objInstCoin = coin;
  steps(3);
  EXPECT_EQ(activeCount(all), 3);
  EXPECT_EQ(scene.findAllNamed("Glint(Clone)").size(), 3u);  // one made at every shown box

  boxes.SetCurrentBox(all[1]);
  seconds(1.0f);
  EXPECT_FALSE(all[1]->activeSelf());
  seconds(3.0f);
  EXPECT_FALSE(all[1]->activeSelf());  // still the box used last
  boxes.SetCurrentBox(all[2]);
  seconds(1.0f);
  EXPECT_TRUE(all[1]->activeSelf());
  EXPECT_FALSE(all[2]->activeSelf());

  boxes.hideBoxs();
  seconds(1.0f);
  EXPECT_EQ(activeCount(all), 0);
  boxes.showBoxs();
  seconds(1.0f);
  EXPECT_EQ(activeCount(all), 2);
}

}  // namespace
}  // namespace world_test

// The 3D garage triggers: a press performs the first role after its timer runs out (0.05 s, the
// older trigger 0.5 s); released before, nothing happens and the object is its old size again.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "menu/Classes.h"
#include "menu/MenuSelectTrigger_touch.h"
#include "tests/engine/store/TempDir.h"

namespace menu {
namespace {

// Stands in for the main menu and records the panels it was asked to show.
class PanelRecorder : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<PanelRecorder>& c) {
    c.op("ShowMenuUpgrade", &PanelRecorder::ShowMenuUpgrade).op("HideMenuUpgrade", &PanelRecorder::HideMenuUpgrade);
  }
  void ShowMenuUpgrade(std::string panel) { shown.push_back(panel); }
  void HideMenuUpgrade() { shown.push_back("hide"); }
  std::vector<std::string> shown;
};

class GarageTrigger : public ::testing::Test {
protected:
  void SetUp() override {
    log.setEcho(false);
    registerClasses(registry);
    registry.add<PanelRecorder>("PanelRecorder");
    scene = std::make_unique<engine::Scene>(log);
    scene->setCatalog(&registry);
    menu = &scene->createObject("0MENU_SCRIPT_ROOT").addComponent<PanelRecorder>();
  }
  template <class T>
  T& trigger() {
    auto& t = scene->createObject("Touch").addComponent<T>();
    t.ifViewUpgrade = true;
    t.ifHideUpgrade = false;
    t.nameObjtext = "Battary";
    return t;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) scene->step(0.02f);
  }
  engine::Log log;
  engine::BehaviourRegistry registry;
  std::unique_ptr<engine::Scene> scene;
  PanelRecorder* menu = nullptr;
};

TEST_F(GarageTrigger, ThePressActsOnceItsTimerRunsOut) {
  auto& t = trigger<MenuSelectTrigger_touch>();
  frames(1);
  t.Press();
  frames(2);
  EXPECT_TRUE(menu->shown.empty());
  EXPECT_GT(t.transform().localScale().x, 1.0f);
  frames(1);
  EXPECT_EQ(menu->shown, std::vector<std::string>{"Battary"});
  EXPECT_EQ(t.transform().localScale(), glm::vec3(1.0f));
}

TEST_F(GarageTrigger, TheOlderTriggerTakesHalfASecond) {
  auto& t = trigger<MenuSelectTrigger>();
  frames(1);
  t.Press();
  frames(25);
  EXPECT_TRUE(menu->shown.empty());
  frames(1);
  EXPECT_EQ(menu->shown, std::vector<std::string>{"Battary"});
}

TEST_F(GarageTrigger, ReleasedEarlyItDoesNothingAndShrinksBack) {
  auto& t = trigger<MenuSelectTrigger_touch>();
  t.ifHideUpgrade = true;  // the first set flag in the role order decides
  frames(1);
  t.Press();
  frames(1);
  t.Release();
  frames(10);
  EXPECT_TRUE(menu->shown.empty());
  EXPECT_EQ(t.transform().localScale(), glm::vec3(1.0f));
  t.Press();
  frames(4);
  EXPECT_EQ(menu->shown, std::vector<std::string>{"hide"});
}

}  // namespace
}  // namespace menu

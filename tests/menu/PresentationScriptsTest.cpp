// The menu's presentation scripts: the frame-rate text, the turning propellers, localised labels.
#include <gtest/gtest.h>

#include "engine/core/Euler.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiText.h"
#include "menu/Classes.h"
#include "menu/FPSCounter1.h"
#include "menu/GarageBuilder.h"
#include "menu/Script_Lang_selector.h"
#include "engine/ui/UiText3D.h"

namespace menu {
namespace {

class PresentationScripts : public ::testing::Test {
protected:
  void SetUp() override {
    log.setEcho(false);
    registerClasses(registry);
    scene.setCatalog(&registry);
  }
  engine::Log log;
  engine::BehaviourRegistry registry;
  engine::Scene scene{log};
};

TEST_F(PresentationScripts, TheFrameRateTextShowsTimeScaleOverFrameTime) {
  engine::GameObject& object = scene.createObject("FPS");
  auto& text = object.addComponent<engine::UiText>();
  object.addComponent<FPSCounter1>();
  for (int i = 0; i < 31; ++i) scene.step(1.0f / 60);
  EXPECT_EQ(text.text, "FPS: 60");
  scene.clock().setTimeScale(0.0f);
  for (int i = 0; i < 61; ++i) scene.step(1.0f / 60);  // a whole interval paused
  EXPECT_EQ(text.text, "FPS: 0");
}

TEST_F(PresentationScripts, WithoutATextTheCounterSaysSoAndStops) {
  auto& counter = scene.createObject("FPS").addComponent<FPSCounter1>();
  scene.step(1.0f / 60);
  EXPECT_FALSE(counter.enabled());
  ASSERT_FALSE(log.lines().empty());
}

TEST_F(PresentationScripts, ARotatingObjectTurnsItsSpeedEveryFrame) {
  auto& turner = scene.createObject("Prop").addComponent<rotate_menu_obj>();
  turner.rotateSpeed = 2.0f;
  for (int i = 0; i < 10; ++i) scene.step(1.0f / 30);
  EXPECT_NEAR(engine::quatToEuler(turner.transform().localRotation()).y, 340.0f, 1e-3f);
}

TEST_F(PresentationScripts, ALocalisedLabelTakesTheTextOfItsLanguage) {
  struct Case {
    const char* language;
    const char* text;
  };
  for (const Case& c : {Case{"en", "Start"}, Case{"fr", "Départ"}, Case{"ru", "Старт"}, Case{"de", "unchanged"}}) {
    engine::GameObject& object = scene.createObject("Label");
    object.addComponent<engine::UiText3D>().text = "unchanged";
    auto& selector = object.addComponent<Script_Lang_selector>();
    selector.Lang_selector = c.language;
    selector.Lang_EN = "Start";
    selector.Lang_FR = "Départ";
    selector.Lang_RU = "Старт";
    scene.step(1.0f / 60);
    EXPECT_EQ(object.getComponent<engine::UiText3D>()->text, c.text) << c.language;
  }
}

}  // namespace
}  // namespace menu

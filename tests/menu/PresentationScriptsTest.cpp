// The menu's presentation scripts: the frame-rate text, the turning propellers, localised labels.
#include <gtest/gtest.h>

#include "engine/core/Euler.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiText.h"
#include "menu/Classes.h"
#include "engine/input/InputState.h"
#include "engine/render/MeshRenderer.h"
#include "menu/BatteryFPSCounter.h"
#include "menu/FPSCounter1.h"
#include "menu/colorize.h"
#include "menu/GarageBuilder.h"
#include "menu/JoystickTester.h"
#include "menu/SmoothFollow_Car.h"
#include "menu/Script_Lang_selector.h"
#include "engine/ui/UiText3D.h"

namespace menu {
namespace {

// A bare scene without a store or a content file; each test builds the few objects it needs. The
// registry is set before any component is added.
class PresentationScripts : public ::testing::Test {
protected:
  void SetUp() override {
    log.setEcho(false);
    registerClasses(registry);
    scene.setCatalog(&registry);
  }
  engine::Log log;
  engine::BehaviourRegistry registry;
  // Declared last, so it is built after the log it is given and destroyed before the log and the
  // registry.
  engine::Scene scene{log};
};

TEST_F(PresentationScripts, TheFrameRateTextShowsTimeScaleOverFrameTime) {
  engine::GameObject& object = scene.createObject("FPS");
  auto& text = object.addComponent<engine::UiText>();
  object.addComponent<FPSCounter1>();
  // 31 frames last just over half a second, enough for the text to be refreshed. It shows 1 /
  // (1/60) = 60.
  for (int i = 0; i < 31; ++i) scene.step(1.0f / 60);
  EXPECT_EQ(text.text, "FPS: 60");
  scene.clock().setTimeScale(0.0f);
  // The text must go on refreshing while scaled time stands still. The first refresh may still
  // average in running frames, so the loop lasts just over a second.
  for (int i = 0; i < 61; ++i) scene.step(1.0f / 60);  // a whole interval paused
  EXPECT_EQ(text.text, "FPS: 0");
}

TEST_F(PresentationScripts, WithoutATextTheCounterSaysSoAndStops) {
  auto& counter = scene.createObject("FPS").addComponent<FPSCounter1>();
  scene.step(1.0f / 60);
  // Without a text on its object the counter disables itself after one frame and leaves a line in
  // the log.
  EXPECT_FALSE(counter.enabled());
  ASSERT_FALSE(log.lines().empty());
}

TEST_F(PresentationScripts, ARotatingObjectTurnsItsSpeedEveryFrame) {
  auto& turner = scene.createObject("Prop").addComponent<rotate_menu_obj>();
  turner.rotateSpeed = 2.0f;
  for (int i = 0; i < 10; ++i) scene.step(1.0f / 30);
  // Ten frames of 2 degrees turn it by -20, read back as 340. The frame time plays no part: scaled
  // by 1/30 s the turn would be under one degree.
  EXPECT_NEAR(engine::quatToEuler(turner.transform().localRotation()).y, 340.0f, 1e-3f);
}

TEST_F(PresentationScripts, TheZeroKeyShowsTheFrameRateAndPausedItReadsZero) {
  engine::InputState input;
  scene.provide<engine::InputState>(&input);
  engine::GameObject& object = scene.createObject("Battery FPS");
  auto& text = object.addComponent<engine::UiText>();
  object.addComponent<BatteryFPSCounter>();
  // Input is updated before the scene reads it and closed afterwards, so a key press counts as new
  // in one frame only.
  auto frame = [&] {
    input.update(0.025f);
    scene.step(0.025f);
    input.endFrame();
  };
  frame();
  EXPECT_EQ(text.text, "");
  input.setKey("0", true);
  frame();
  // The release is needed so that the key counts as pressed anew later, when it hides the text
  // again.
  input.setKey("0", false);
  // 1 / 0.025 s is 40.
  EXPECT_EQ(text.text, "40");
  scene.clock().setTimeScale(0.0f);
  frame();
  EXPECT_EQ(text.text, "0");
  input.setKey("0", true);
  frame();
  EXPECT_EQ(text.text, "");
}

TEST_F(PresentationScripts, ColourGoesToTheTextOrElseTheRenderer) {
  engine::GameObject& label = scene.createObject("Label");
  auto& text = label.addComponent<engine::UiText>();
  auto& onText = label.addComponent<colorize>();
  // With the flag set the colour goes to the text; the box keeps the default and colours its
  // renderer.
  onText.ifGUI_Text = true;
  onText.color = {1, 0, 0, 1};
  engine::GameObject& box = scene.createObject("Box");
  auto& renderer = box.addComponent<engine::MeshRenderer>();
  box.addComponent<colorize>().color = {0, 1, 0, 1};
  scene.step(0.02f);
  EXPECT_EQ(text.color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(renderer.color, glm::vec4(0, 1, 0, 1));
}

TEST_F(PresentationScripts, TheCarCameraSettlesBehindAndAboveItsCar) {
  engine::GameObject& car = scene.createObject("Car");
  car.transform().setPosition({20.0f, 1.0f, 0.0f});
  car.transform().setRotation(engine::eulerToQuat({0.0f, 90.0f, 0.0f}));
  auto& follow = scene.createObject("Camera").addComponent<SmoothFollow_Car>();
  follow.target = &car;
  // Ten seconds give the smoothed motion time to settle. The car stands at (20, 1, 0), so ten
  // behind and five above is (10, 6, 0).
  for (int i = 0; i < 600; ++i) scene.step(1.0f / 60);
  const glm::vec3 at = follow.transform().position();
  EXPECT_NEAR(at.x, 10.0f, 0.05f);  // ten metres behind a car facing +X
  EXPECT_NEAR(at.y, 6.0f, 0.05f);
  EXPECT_NEAR(at.z, 0.0f, 0.05f);
}

TEST_F(PresentationScripts, TheJoystickTesterNamesTheInputWithoutASpace) {
  engine::InputState input;
  scene.provide<engine::InputState>(&input);
  input.setControllerNames({"Pad A", "Pad B"});
  // The names are set before the first step, which lists them by index.
  auto& tester = scene.createObject("Tester").addComponent<JoystickTester>();
  scene.step(0.02f);
  EXPECT_EQ(tester.joysticks, "Joysticks\n0:Pad A\n1:Pad B\n");
  tester.ChangeListenAxis("Throttle");
  // A negative deflection is captured too, and the capture ends the listening.
  input.setControllerAxis(27, -1.0f);
  scene.step(0.02f);
  EXPECT_EQ(tester.inputThrottle, "Axis27");
  EXPECT_FALSE(tester.ifListen);
}

TEST_F(PresentationScripts, ALocalisedLabelTakesTheTextOfItsLanguage) {
  struct Case {
    const char* language;
    const char* text;
  };
  // German has no text field, so that label keeps what it had.
  for (const Case& c : {Case{"en", "Start"}, Case{"fr", "Départ"}, Case{"ru", "Старт"}, Case{"de", "unchanged"}}) {
    engine::GameObject& object = scene.createObject("Label");
    object.addComponent<engine::UiText3D>().text = "unchanged";
    auto& selector = object.addComponent<Script_Lang_selector>();
    selector.Lang_selector = c.language;
    selector.Lang_EN = "Start";
    selector.Lang_FR = "Départ";
    selector.Lang_RU = "Старт";
    // The language and texts are set after the component is added, so they must be in place before
    // this first step, which applies them.
    scene.step(1.0f / 60);
    EXPECT_EQ(object.getComponent<engine::UiText3D>()->text, c.text) << c.language;
  }
}

}  // namespace
}  // namespace menu

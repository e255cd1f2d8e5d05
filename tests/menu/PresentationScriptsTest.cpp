// The menu's presentation scripts: the frame-rate text, the turning propellers, localised labels.
#include <functional>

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
#include "engine/ui/GuiRecorder.h"
#include "engine/ui/UiScreenTexture.h"
#include "menu/Full_screen.h"
#include "menu/colorize_mouse_Up.h"
#include "menu/menu.h"
#include "menu/scroller.h"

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
  auto& tester = scene.createObject("Tester").addComponent<JoystickTester>();
  scene.step(0.02f);
  EXPECT_EQ(tester.joysticks, "Joysticks\n0:Pad A\n1:Pad B\n");
  tester.ChangeListenAxis("Throttle");
  input.setControllerAxis(27, -1.0f);
  scene.step(0.02f);
  EXPECT_EQ(tester.inputThrottle, "Axis27");
  EXPECT_EQ(tester.inputThrottleColor, glm::vec4(0.3f, 0.95f, 0.4f, 1.0f));  // green
  EXPECT_EQ(tester.inputYawColor, glm::vec4(1.0f));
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

TEST_F(PresentationScripts, AHeldButtonOpensItsMenuOnTheThirtiethFrameOnly) {
  engine::GameObject& panel = scene.createObject("Panel");
  engine::GameObject& object = scene.createObject("Button");
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  auto& button = object.addComponent<colorize_mouse_Up>();
  button.ObjMenu = &panel;
  button.color = {1, 0, 0, 1};
  button.Defcolor = {0, 0, 1, 1};
  scene.step(1.0f / 60);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(renderer.color, button.Defcolor);

  // Let go after 29 frames: nothing opens.
  button.Press();
  EXPECT_EQ(renderer.color, button.color);
  for (int i = 0; i < 29; ++i) scene.step(1.0f / 60);
  button.Release();
  scene.step(1.0f / 60);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(renderer.color, button.Defcolor);

  button.Press();
  for (int i = 0; i < 29; ++i) scene.step(1.0f / 60);
  EXPECT_FALSE(panel.activeSelf());
  scene.step(1.0f / 60);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(renderer.color, button.Defcolor);
  EXPECT_FALSE(button.pCounting);
}

TEST_F(PresentationScripts, AFullScreenTextureOverhangsTheWindowSides) {
  engine::InputState input;
  input.setScreenSize(1280, 720);
  scene.provide<engine::InputState>(&input);
  engine::GameObject& object = scene.createObject("Backdrop");
  object.transform().setPosition({0.5f, 0.5f, 0.0f});
  auto& texture = object.addComponent<engine::UiScreenTexture>();
  object.addComponent<Full_screen>();
  scene.step(1.0f / 60);
  EXPECT_NEAR(texture.pixelInset.x, -1280.0f / 1.9f, 1e-3f);
  EXPECT_EQ(texture.pixelInset.y, -360.0f);
  EXPECT_NEAR(texture.pixelInset.z, 1408.0f, 1e-3f);
  EXPECT_EQ(texture.pixelInset.w, 720.0f);
  engine::ScreenRect rect;
  ASSERT_TRUE(texture.screenRect({1280, 720}, rect));
  EXPECT_LT(rect.x, 0.0f);
  EXPECT_GT(rect.x + rect.width, 1280.0f);
}

TEST_F(PresentationScripts, TheOlderOptionsOverlayRoundsHalvesToEvenAndLogsOk) {
  auto& overlay = scene.createObject("Options").addComponent<scroller>();
  engine::GuiRecorder gui({800, 600});
  engine::runGui(scene, gui);
  EXPECT_TRUE(gui.items().empty());  // hidden until asked for

  overlay.ifViewOptions = true;
  overlay.pPitchRollSpeed = 44.5f;
  overlay.pPitchRollAngle = 45.5f;
  overlay.pYawSpeed = 12.49f;
  gui.beginPass();
  engine::runGui(scene, gui);
  for (const char* text : {"Pitch Roll - Speed : 44", "Pitch Roll - Angel : 46", "Yaw Speed : 12", "Stabilize Speed : 50"})
    EXPECT_NE(gui.find(text), nullptr) << text;
  const auto* angle = gui.find("Pitch Roll - Angel : 46");
  EXPECT_EQ(angle->rect.x, 300.0f);  // a 200-wide area centred in 800
  EXPECT_EQ(angle->rect.y, 150.0f);
  const auto* ok = gui.find("OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->rect.x, 365.0f);
  EXPECT_EQ(ok->rect.y, 415.0f);
  ASSERT_NE(gui.find(" Left Handed Mode"), nullptr);
  EXPECT_EQ(gui.find(" Left Handed Mode")->value, 1.0f);

  gui.click("OK");
  gui.beginPass();
  engine::runGui(scene, gui);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().back().text.find("Button has been pressed"), std::string::npos);
}

TEST_F(PresentationScripts, TheTextMenuHelpClosesWithBackOrEscape) {
  engine::InputState input;
  scene.provide<engine::InputState>(&input);
  auto& textMenu = scene.createObject("Menu").addComponent<menu>();
  engine::GuiRecorder gui;
  auto pass = [&] {
    gui.beginPass();
    engine::runGui(scene, gui);
  };
  pass();
  for (const char* text : {"Play", "Help", "Exit game"}) EXPECT_NE(gui.find(text), nullptr) << text;
  gui.click("Help");
  pass();
  EXPECT_TRUE(textMenu.pViewHelp);
  pass();
  EXPECT_NE(gui.find("Back"), nullptr);
  EXPECT_EQ(gui.find("Play"), nullptr);
  gui.click("Back");
  pass();
  EXPECT_FALSE(textMenu.pViewHelp);

  textMenu.pViewHelp = true;
  input.setKey("escape", true);
  input.update(1.0f / 60);
  scene.step(1.0f / 60);
  EXPECT_FALSE(textMenu.pViewHelp);
}

TEST_F(PresentationScripts, TheGarageHasAModelOfEveryPart) {
  scene.createObject("Garage").addComponent<GarageBuilder>();
  scene.step(1.0f / 60);
  // A model is an object of that name with something drawn in it.
  const std::function<bool(const engine::GameObject&)> drawn = [&](const engine::GameObject& object) {
    if (object.getComponent<engine::MeshRenderer>()) return true;
    for (const engine::GameObject* child : object.children())
      if (drawn(*child)) return true;
    return false;
  };
  for (const char* name :
       {"Obj_Frame_01", "Obj_Frame_02", "Obj_Frame_03", "Obj_Battary_01", "Obj_Battary_02", "Obj_Battary_03",
        "Obj_Motor_3_400", "Obj_Motor_3_700", "Obj_Motor_3_1000", "Obj_Motor_4_400", "Obj_Motor_4_700",
        "Obj_Motor_4_1000", "Obj_Motor_6_400", "Obj_Motor_6_700", "Obj_Motor_6_1000", "Obj_GPS_01", "Obj_GPS_02",
        "Obj_TEL_01", "Obj_TEL_02", "Obj_SENS_01", "Obj_SENS_02", "Obj_Fpv_01", "Obj_Fpv_02", "Obj_Fpv_03",
        "Obj_Propellers_01"}) {
    const auto found = scene.findAllNamed(name);
    ASSERT_EQ(found.size(), 1u) << name;
    EXPECT_TRUE(drawn(*found.front())) << name;
  }
  EXPECT_FALSE(scene.findAllNamed("Obj_Fpv_03").front()->activeSelf());  // no build value shows it
}

}  // namespace
}  // namespace menu

// The main menu scene as a player meets it: first-run values and the starter parts, buying and
// selecting in the garage, the options with their presets, the mapping capture and the loading
// of a location. Runs the real content/scenes/main_menu.json headless.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/app/Game.h"
#include "engine/app/SceneLoader.h"
#include "engine/audio/AudioClasses.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "menu/GooglePlayServices.h"
#include "engine/core/Euler.h"
#include "engine/ui/UiScreenText.h"
#include "engine/ui/UiScreenTexture.h"
#include "engine/input/InputClasses.h"
#include "engine/nav/NavClasses.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/RenderClasses.h"
#include "engine/anim/AnimClasses.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WidgetBuilder.h"
#include "characters/Classes.h"
#include "combat/Classes.h"
#include "combat/PlayerWeapons.h"
#include "combat/RocketLauncher.h"
#include "drone/Classes.h"
#include "drone/Drone_controleNew.h"
#include "drone/rules/PresentationRules.h"
#include "world/Classes.h"
#include "world/Scatter.h"
#include "foundation/SceneMessages.h"
#include "foundation/StoreKeys.h"
#include "menu/Classes.h"
#include "menu/InventoryListener.h"
#include "menu/MainMenuScreens.h"
#include "menu/button_Fire.h"
#include "menu/Menu_script_root.h"
#include "race/Classes.h"
#include "sandbox/Classes.h"
#include "tests/engine/store/TempDir.h"

namespace menu {
namespace {

const engine::BehaviourRegistry& classes() {
  static const engine::BehaviourRegistry r = [] {
    engine::BehaviourRegistry made;
    engine::registerAppClasses(made);
    engine::registerAudioClasses(made);
    engine::registerInputClasses(made);
    engine::registerPhysicsClasses(made);
    engine::registerRenderClasses(made);
    engine::registerUiClasses(made);
    engine::registerNavClasses(made);  // the race locations' path movers
    engine::registerAnimClasses(made);  // the race locations' spectators
    race::registerClasses(made);
    drone::registerClasses(made);
    combat::registerClasses(made);  // the drone's weapons
    characters::registerClasses(made);  // location 2's gunners
    world::registerClasses(made);
    sandbox::registerClasses(made);  // the test quadcopter the title card leads to
    registerClasses(made);
    return made;
  }();
  return r;
}

class MainMenu : public ::testing::Test {
protected:
  void SetUp() override {
    log.setEcho(false);
    start();
  }
  void start() {
    game.reset();
    engine::GameOptions options;
    options.contentRoot = PROPSTORM_CONTENT_DIR;
    options.saveDirectory = dir.path();
    game = std::make_unique<engine::Game>(classes(), options, log);
    ASSERT_TRUE(game->loadScene(0)) << testing::PrintToString(log.errors());
  }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) game->step();
  }
  Menu_script_root& menu() { return *game->scene().find("0MENU_SCRIPT_ROOT")->getComponent<Menu_script_root>(); }
  InventoryListener& inventory() { return *game->scene().find("IAPManager")->getComponent<InventoryListener>(); }
  engine::Store& store() { return game->store(); }
  bool shown(const char* model) { return game->scene().find(model) != nullptr; }
  engine::GameObject* named(const char* name) { return game->scene().findAllNamed(name).front(); }
  // From the menu to flying track 1 of location 1 on bronze, past the countdown.
  void flyTrack1InKeyboardMode() {
    store().setInt(foundation::kIsGameInputPref, static_cast<int>(drone::InputMode::Keyboard));
    menu().StartGame(1);
    run(2.1);
    ASSERT_EQ(game->sceneIndex(), 1);
    named("Button - Track_1")->getComponent<engine::UiButton>()->press();
    run(4.0);
    named("Button - Low")->getComponent<engine::UiButton>()->press();
    run(3.5);
  }
  drone::Drone_controleNew& switchToTouch() {
    auto& drone = *game->scene().find("Drone")->getComponent<drone::Drone_controleNew>();
    drone.mySliderInput = static_cast<float>(drone::InputMode::Touch);
    drone.ChangeInput();
    run(0.1);
    return drone;
  }

  testing_support::TempDir dir;
  engine::Log log;
  std::unique_ptr<engine::Game> game;
};

TEST_F(MainMenu, AFirstStartHandsOutTheStarterPartsOnce) {
  // The first-run flag is cleared at once, but the starter parts come later, within the next three
  // seconds.
  run(0.1);
  EXPECT_EQ(store().getInt(foundation::kIfFirstTime), 0);
  EXPECT_FALSE(store().ownsPart("Frame_4"));
  run(3.0);
  for (const char* part : {"Frame_4", "battary_2200", "Motors_400"}) EXPECT_TRUE(store().isPartSelected(part)) << part;
  EXPECT_EQ(store().coins(), 100);
  // The starter parts count as acquisitions, which is why the next part bought is the fourth and
  // earns a reward.
  EXPECT_EQ(store().getInt(foundation::kPartsCountPref), 3);
  EXPECT_TRUE(shown("Obj_Frame_02"));
  EXPECT_TRUE(shown("Obj_Motor_4_400"));
  EXPECT_FALSE(shown("Obj_Motor_6_400"));

  // A second start on the same save waits past the moment of the handout; unchanged counts and
  // coins show that it is not repeated.
  start();
  run(3.5);
  EXPECT_EQ(store().getInt(foundation::kPartsCountPref), 3);
  EXPECT_EQ(store().coins(), 100);
}

TEST_F(MainMenu, BuyingNeedsTheCoinsAndFitsThePart) {
  // Long enough for the starter parts and their 100 coins, which the prices below build on.
  run(3.1);
  inventory().BuyPart("battary_3000");
  EXPECT_FALSE(store().ownsPart("battary_3000"));
  EXPECT_EQ(store().coins(), 100);
  // rfind with position 0 tests for a prefix, so the prices in the rest of the message do not
  // matter.
  EXPECT_EQ(inventory().pLastMessage.rfind("Not enough coins!", 0), 0u) << inventory().pLastMessage;

  store().addCoins(150);
  inventory().BuyPart("battary_3000");
  EXPECT_TRUE(store().isPartSelected("battary_3000"));
  EXPECT_FALSE(store().isPartSelected("battary_2200"));
  EXPECT_EQ(store().getInt(foundation::kCurrentBattaryProgressPref), 2);
  EXPECT_TRUE(shown("Obj_Battary_02"));
  EXPECT_FALSE(shown("Obj_Battary_01"));
  // 250 − 200 for the battery, + 10 for the fourth part acquired.
  EXPECT_EQ(store().coins(), 60);
  EXPECT_EQ(inventory().pLastMessage, "Battary 2200Mah were added to your inventory!");
}

TEST_F(MainMenu, FramesCarryTheMotorsAndAddOnsComeOff) {
  run(3.1);
  store().addCoins(2000);
  inventory().BuyPart("Motors_700");
  // The motors were bought on the four-arm frame. Changing the frame must hide that model and show
  // the same motors on six arms, without touching the stored motor value.
  inventory().BuyPart("Frame_6");
  EXPECT_TRUE(shown("Obj_Frame_03"));
  EXPECT_TRUE(shown("Obj_Motor_6_700"));
  EXPECT_FALSE(shown("Obj_Motor_4_700"));
  EXPECT_EQ(store().getInt(foundation::kCurrentFrameProgressPref), 3);
  EXPECT_EQ(store().getInt(foundation::kCurrentMotorProgressPref), 2);

  inventory().BuyPart("Gimbal2d");
  EXPECT_EQ(store().getInt(foundation::kCurrentFpvProgressPref), 2);
  inventory().DeselectPart("Gimbal2d");
  // Taking the gimbal off falls back to 1, the plain camera, and not to an empty slot.
  EXPECT_EQ(store().getInt(foundation::kCurrentFpvProgressPref), 1);
  // A frame cannot be taken off: the request leaves it selected.
  inventory().DeselectPart("Frame_6");
  EXPECT_TRUE(store().isPartSelected("Frame_6"));
}

TEST_F(MainMenu, ALocationIsStoredAtOnceAndLoadedTwoSecondsLater) {
  menu().StartGame(2);
  EXPECT_EQ(store().getInt(foundation::kCurrentSelectLocation), 2);
  // The two runs enclose the delay: at 1.9 s the menu is still loaded, at 2.1 s the location is.
  run(1.9);
  EXPECT_EQ(game->sceneIndex(), 0);
  run(0.2);
  EXPECT_EQ(game->sceneIndex(), 2);
}

TEST_F(MainMenu, OneMusicPlayerPlaysOnThroughSceneChanges) {
  auto players = [&] { return game->scene().findAllNamed("music(Clone)").size(); };
  run(0.1);
  ASSERT_EQ(players(), 1u);
  const engine::GameObject* player = game->scene().find("music(Clone)");
  ASSERT_TRUE(game->loadScene(2));
  run(0.1);
  EXPECT_EQ(game->scene().find("music(Clone)"), player);
  ASSERT_TRUE(game->loadScene(0));
  run(0.1);
  EXPECT_EQ(players(), 1u);
  EXPECT_EQ(game->scene().find("music(Clone)"), player);
}

TEST_F(MainMenu, TheTitleCardAndThePlainTextMenuScenesCarryTheOlderMenuScripts) {
  EXPECT_EQ(game->sceneNamed("main_menu"), 0);
  EXPECT_EQ(game->sceneNamed("scene_drone_4"), -1);
  const glm::vec2 screen = game->input().screenSize();

  // Holding the left button on the cube for half a second opens the older options overlay.
  ASSERT_TRUE(game->loadScene(game->sceneNamed("classic_menu")));
  run(0.1);
  engine::Scene& menuScene = game->scene();
  engine::GameObject* overlay = menuScene.findAllNamed("Options_Overlay").front();
  EXPECT_FALSE(overlay->activeSelf());
  const glm::vec3 cube = menuScene.find("Camera_01")->getComponent<engine::Camera>()->worldToScreenPoint(
      menuScene.find("Options_Cube")->transform().position(), screen);
  game->input().setMouse({cube.x, screen.y - cube.y}, 1u);  // the pointer's origin is bottom-left
  run(0.6);
  EXPECT_TRUE(overlay->activeSelf());
  game->input().setMouse({cube.x, screen.y - cube.y}, 0u);
  run(0.1);

  // The title card covers the window; a click anywhere starts the test quadcopter.
  ASSERT_TRUE(game->loadScene(game->sceneNamed("title")));
  run(0.1);
  EXPECT_EQ(game->scene().find("Backdrop")->getComponent<engine::UiScreenTexture>()->pixelInset.w, screen.y);
  game->input().setMouse({40, 40}, 1u);
  run(0.1);
  EXPECT_EQ(game->sceneIndex(), game->sceneNamed("quadcopter"));
}

TEST_F(MainMenu, TheRacePlayerCarriesTouchButtonsForTouchPlayOnly) {
  flyTrack1InKeyboardMode();
  engine::Scene& scene = game->scene();
  engine::GameObject* touchButtons = named("Touch_Buttons");
  EXPECT_FALSE(touchButtons->activeSelf());
  auto& drone = switchToTouch();
  EXPECT_TRUE(touchButtons->activeSelf());
  EXPECT_FALSE(game->takeScreenshotRequest());

  // Options stop the flight and open the options panel; Back returns to flight, not to the pause window.
  auto flying = [&](bool yes) {
    EXPECT_EQ(scene.clock().timeScale(), yes ? 1.0f : 0.0f);
    EXPECT_EQ(drone.pActive, yes);
    EXPECT_EQ(engine::isShown(drone.GuiOptions.get()), !yes);
    EXPECT_EQ(engine::isShown(drone.GuiHud.get()), yes);
    EXPECT_EQ(touchButtons->activeSelf(), yes);
    EXPECT_FALSE(engine::isShown(drone.GuiPause.get()));
  };
  named("Button_Options")->getComponent<engine::UiScreenTexture>()->press();
  run(0.1);
  flying(false);
  named("Button - Options Back")->getComponent<engine::UiButton>()->click();
  run(0.1);
  flying(true);
  // Opened from the pause window, the same Back returns to the pause window.
  drone.ViewPauseMenu();
  named("Button - Options")->getComponent<engine::UiButton>()->click();
  named("Button - Options Back")->getComponent<engine::UiButton>()->click();
  run(0.1);
  EXPECT_TRUE(engine::isShown(drone.GuiPause.get()));
  drone.HidePauseMenu();
  run(0.1);

  // Tilt looks the first-person camera straight down, a second press levels it again.
  auto tilt = [&] { return engine::quatToEuler(named("0Main Camera")->transform().localRotation()).x; };
  named("Button_Tilt")->getComponent<engine::UiScreenTexture>()->press();
  EXPECT_NEAR(tilt(), 90.0f, 1e-3f);
  named("Button_Tilt")->getComponent<engine::UiScreenTexture>()->press();
  EXPECT_NEAR(std::fmod(tilt() + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);

  // One tap on View is one press of the camera input: the next view, once, and kept for the next flight.
  const int view = store().getInt(foundation::kCmaView);
  named("Button_View")->getComponent<engine::UiScreenTexture>()->press();
  run(0.5);
  EXPECT_EQ(store().getInt(foundation::kCmaView), drone::nextView(view));
  EXPECT_EQ(drone.pTempWeapon, drone::nextView(view));

  // A photo asks the window for one picture; the button rests for 5 s.
  auto* photo = named("Button_Screenshot")->getComponent<engine::UiScreenTexture>();
  photo->press();
  EXPECT_TRUE(game->takeScreenshotRequest());
  photo->press();
  EXPECT_FALSE(game->takeScreenshotRequest());
  run(5.1);
  photo->press();
  EXPECT_TRUE(game->takeScreenshotRequest());

  // Signing in from the result window hides its button.
  engine::GameObject* signIn = named("Button - Sign in");
  EXPECT_TRUE(signIn->activeSelf());
  signIn->getComponent<engine::UiButton>()->click();
  EXPECT_TRUE(scene.find("Drone")->getComponent<GooglePlayServices>()->ifConnect);
  EXPECT_FALSE(signIn->activeSelf());
}

TEST_F(MainMenu, TheFireButtonIsATouchButtonShownOnlyWhileAWeaponThatFiresIsArmed) {
  store().setInt(foundation::kWeaponPitard, 1);  // the rocket, in slot 1: the slot of the stored view 1
  store().setInt(foundation::kWeaponMarker, 0);
  store().setInt(foundation::kCmaView, 1);
  flyTrack1InKeyboardMode();
  engine::GameObject* fire = named("Button_Fire");
  EXPECT_FALSE(fire->activeInHierarchy());
  auto& drone = switchToTouch();
  ASSERT_TRUE(fire->activeInHierarchy());
  EXPECT_EQ(fire->children().front()->getComponent<engine::UiScreenText>()->text, "Fire");
  engine::GameObject* selector = fire->getComponent<button_Fire>()->weapons.get();

  // Hidden under the options panel and the pause window, as the other touch buttons are.
  named("Button_Options")->getComponent<engine::UiScreenTexture>()->press();
  run(0.1);
  EXPECT_FALSE(fire->activeInHierarchy());
  named("Button - Options Back")->getComponent<engine::UiButton>()->click();
  drone.ViewPauseMenu();
  run(0.1);
  EXPECT_FALSE(fire->activeInHierarchy());
  drone.HidePauseMenu();
  run(0.1);
  EXPECT_TRUE(fire->activeInHierarchy());

  // Weapons put away, or a gun not bought: nothing to fire, no button.
  auto& weapons = *selector->getComponent<combat::PlayerWeapons>();
  for (const auto& [slot, shown] : {std::pair{3, false}, {0, false}, {2, false}, {1, true}}) {
    weapons.SelectWeapon(slot);
    EXPECT_EQ(fire->activeInHierarchy(), shown) << slot;
  }
  // A press launches a rocket (last: its blast so near may wreck the drone).
  const auto& launcher = *selector->children()[1]->getComponent<combat::RocketLauncher>();
  const int rockets = launcher.ammoCount;
  fire->getComponent<engine::UiScreenTexture>()->press();
  EXPECT_EQ(launcher.ammoCount, rockets - 1);
}

// Each input source sets its own maximum angle and decides which controls are enabled. At start
// the source's controls are restored as well, but a stored angle replaces the preset one.
TEST_F(MainMenu, InputSourcesPresetTheirSlidersButStoredLimitsWinAtStart) {
  auto& m = menu();
  m.mySliderInput = 2;
  m.ChangeInput();
  EXPECT_EQ(m.MaxAngle, 45);
  EXPECT_FALSE(m.mySliderLefthandEnabled);
  EXPECT_TRUE(m.myMappedButtonEnabled);
  EXPECT_EQ(m.inputText, "Input - Custom Mapped Setup");
  m.mySliderInput = 3;
  m.ChangeInput();
  EXPECT_EQ(m.MaxAngle, 31);
  m.mySliderInput = 7;
  m.ChangeInput();
  EXPECT_EQ(m.inputText, "Input - Keyboard");

  // 40 matches neither preset seen above, so reading it back after the restart can only come from
  // the store.
  store().setInt(foundation::kMaxAnglePref, 40);
  store().setInt(foundation::kIsGameInputPref, 1);
  start();
  run(0.1);
  // Must go through menu(), since m belonged to the game that start() destroyed.
  EXPECT_EQ(menu().MaxAngle, 40);
  EXPECT_TRUE(menu().mySliderDirectEnabled);
}

TEST_F(MainMenu, SavingStoresTheSlidersCutToWholeNumbers) {
  auto& m = menu();
  m.mySliderTilt = 30.7f;
  m.mySliderRoll = 41.2f;
  m.ChangeTilt();
  m.mySliderDirect = 1;
  m.ChangeDirect();
  m.mySliderQlty = 3;
  m.ChangeQuality();
  EXPECT_EQ(m.qualityText, "Quality - High");
  m.SaveOptions();
  // 30.7 becomes 30, where rounding would give 31.
  EXPECT_EQ(store().getInt(foundation::kMaxAnglePref), 30);
  EXPECT_EQ(store().getInt(foundation::kMaxAnglePrefRoll), 41);
  // The stored mode 1 goes together with ifXinput being false.
  EXPECT_EQ(store().getInt(foundation::kIsXInputModePref), 1);
  EXPECT_FALSE(m.ifXinput);
  EXPECT_EQ(store().getInt(foundation::kQualityImg), 3);
}

TEST_F(MainMenu, MappingCapturesTheFirstInputPastTheThreshold) {
  auto& m = menu();
  m.ChangeListenAxis("Throttle");
  EXPECT_EQ(m.inputAlertInput, "Pls input Throttle Axis");
  game->input().setAxis("Axis 3", -1.0f);  // a trigger resting at −1
  run(0.05);
  EXPECT_FALSE(m.ifListen);
  EXPECT_EQ(store().getString(foundation::kMappedThrottlePref), "Axis 3");
  EXPECT_EQ(m.inputThrottle, "Axis 3");
  EXPECT_NE(m.inputTextAxis.find("Axis 3:-1.00\n"), std::string::npos);
  // The mapping window shows the new assignment in cyan, the others as they were.
  auto shownLabel = [&](const char* name) { return game->scene().findAllNamed(name).front()->getComponent<engine::UiText>(); };
  const glm::vec4 kCyan{0.3f, 0.9f, 1.0f, 1.0f};
  EXPECT_EQ(shownLabel("Assigned - Throttle")->text, "Axis 3");
  EXPECT_EQ(shownLabel("Assigned - Throttle")->color, kCyan);

  // The wrong kind of input ends the capture and changes nothing.
  m.ChangeListenAxis("Camera");
  run(0.05);
  EXPECT_FALSE(m.ifListen);
  EXPECT_EQ(store().getString(foundation::kMappedCameraPref), "Button 2");
  EXPECT_NE(shownLabel("Assigned - Camera")->color, kCyan);
}

TEST_F(MainMenu, CreditsOpenFromTheTitlePageAndTheTipStaysUntilClosed) {
  auto* screens = game->scene().find("Menu")->getComponent<MainMenuScreens>();
  auto press = [&](const char* name) { game->scene().find(name)->getComponent<engine::UiButton>()->click(); };
  auto tipShown = [&] { return engine::isShown(game->scene().findAllNamed("Tips").front()); };
  run(0.1);
  EXPECT_TRUE(tipShown());
  press("Button - Credits");
  run(0.1);
  EXPECT_TRUE(menu().ifViewCredits);
  EXPECT_FALSE(menu().ifEnabledTouch);  // the camera glides to the panel stand
  EXPECT_FALSE(tipShown());
  EXPECT_FALSE(game->scene().findAllNamed("Title").front()->activeSelf());
  screens->Back();
  run(0.1);
  EXPECT_FALSE(menu().ifViewCredits);
  EXPECT_TRUE(menu().ifEnabledTouch);
  EXPECT_TRUE(tipShown());
  EXPECT_TRUE(game->scene().findAllNamed("Title").front()->activeSelf());  // the game's title is back

  press("Button - Tips Close");
  run(0.1);
  EXPECT_FALSE(tipShown());
  foundation::sendTo(game->scene(), "0MENU_SCRIPT_ROOT", "ViewTips");
  run(0.1);
  EXPECT_TRUE(tipShown());
}

TEST_F(MainMenu, EscapeGoesBackOneWindowAndSavesTheOptions) {
  auto* screens = game->scene().find("Menu")->getComponent<MainMenuScreens>();
  run(0.1);
  screens->OpenWindow("Settings");
  screens->OpenWindow("Mapping");
  menu().mySliderTilt = 50;
  menu().ChangeTilt();
  // Down for one frame and up for the next makes a single press, which closes Mapping but leaves
  // Settings open.
  game->input().setKey("escape", true);
  run(1.0 / 60);
  game->input().setKey("escape", false);
  run(1.0 / 60);
  EXPECT_EQ(screens->pOpenWindow, "Settings");
  screens->Back();
  EXPECT_EQ(screens->pOpenWindow, "Main_Page");
  // Checked after both steps back, so the test does not tell which of them saved the angle.
  EXPECT_EQ(store().getInt(foundation::kMaxAnglePref), 50);
}

TEST_F(MainMenu, TheTerrainDetailSavedInTheSettingsIsWhatTheNextLocationDraws) {
  auto* screens = game->scene().find("Menu")->getComponent<MainMenuScreens>();
  run(0.1);
  screens->OpenWindow("Settings");
  auto named = [&](const char* name) { return game->scene().findAllNamed(name).front(); };
  named("Slider - GroundCover")->getComponent<engine::UiSlider>()->setValue(0.4f);
  named("Slider - FullTrees")->getComponent<engine::UiSlider>()->setValue(30.0f);
  run(1.0 / 60);
  EXPECT_EQ(named("Label - GroundCover")->getComponent<engine::UiText>()->text, "Ground cover 40%");
  named("Button - Save")->getComponent<engine::UiButton>()->click();
  EXPECT_EQ(screens->pOpenWindow, "Main_Page");
  EXPECT_FLOAT_EQ(store().getFloat(foundation::kTerrainDetailObjectDensity), 0.4f);
  EXPECT_FLOAT_EQ(store().getFloat(foundation::kTerrainTreeMaximumFullLodCount), 30.0f);
  EXPECT_EQ(log.lines().back().text, "terrain detail-object density 0.4");

  menu().StartGame(1);
  run(2.1);
  ASSERT_EQ(game->sceneIndex(), 1);
  const auto& woods = *game->scene().find("Woods")->getComponent<world::Scatter>();
  EXPECT_FLOAT_EQ(woods.detailObjectDensity, 0.4f);
  EXPECT_EQ(woods.treeMaximumFullLODCount, 30);
}

}  // namespace
}  // namespace menu

// The drone's windows in flight: telemetry colours by table, and in location 1 (which builds the
// HUD and windows in code) pausing and the not-enough-coins window at every start-up without coins.
#include <gtest/gtest.h>

#include "drone/GunTarget.h"
#include "drone/rules/Telemetry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiWindow.h"
#include "foundation/StoreKeys.h"
#include "tests/drone/DroneFixture.h"

namespace {

// The limit is applied to the exact value and not to the text: a battery of 49.6 reads "50 %" yet
// is not good. Wind shows twice the product of its arguments without sign, so -2.6 and 1 make 5.2,
// shown as 5 and over the limit.
TEST(Telemetry, ValuesAreRoundedWithTheirUnitAndColouredByTheirLimit) {
  struct Case {
    drone::TelemetryReadout readout;
    const char* text;
    bool good;
  };
  const Case cases[] = {
      {drone::windReadout(2.5f, 1.0f), "5 m/s", true},    {drone::windReadout(-2.6f, 1.0f), "5 m/s", false},
      {drone::windReadout(4.0f, 0.0f), "0 m/s", true},    {drone::batteryReadout(50.0f), "50 %", true},
      {drone::batteryReadout(49.6f), "50 %", false},      {drone::distanceReadout(50.0f), "50 m", true},
      {drone::distanceReadout(50.4f), "50 m", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.readout.text, c.text);
    EXPECT_EQ(c.readout.good, c.good) << c.text;
  }
}

// A window that is closing counts as not shown although it is still in the scene, and so does one
// that was never built.
bool windowShown(drone_test::DroneScene& s, const char* name) {
  const engine::GameObject* w = s.scene->find(name);
  return w && w->getComponent<engine::UiWindow>()->state() != engine::UiWindow::State::Hiding;
}

TEST(DroneWindows, EveryStartUpWithoutCoinsOpensTheNotEnoughCoinsWindow) {
  drone_test::DroneScene s;
  drone_test::presetFlightKeys(*s.store);
  // Takes away exactly the current balance, before the load, so the start-up finds no coins.
  s.store->addCoins(-s.store->coins());
  s.loadFile("scenes/test_ground.json");
  s.steps(160);
  EXPECT_TRUE(windowShown(s, "GuiNotCoins"));
  EXPECT_EQ(s.scene->clock().timeScale(), 0.0f);
  EXPECT_FALSE(s.scene->find("GuiHud"));
  s.drone().HideNotCoinsMenu();
  s.steps(10);
  EXPECT_FALSE(windowShown(s, "GuiNotCoins"));
  // Runs the start-up again on the same drone; the store is still empty, so the window must
  // return.
  s.drone().startSequence(s.drone().StartDrone());
  s.steps(160);
  EXPECT_TRUE(windowShown(s, "GuiNotCoins"));
}

TEST(DroneWindows, PauseStopsTimeWithoutOpponentsAndResumes) {
  drone_test::DroneScene s;
  drone_test::presetFlightKeys(*s.store);
  s.loadFile("scenes/test_ground.json");
  s.run(3.1);
  auto& d = s.drone();
  d.ViewPauseMenu();
  EXPECT_EQ(s.scene->clock().timeScale(), 0.0f);
  EXPECT_TRUE(d.ifViewAnithingUI);
  EXPECT_FALSE(d.pActive);
  // The window must stay up while steps go on with time stopped.
  s.steps(30);
  EXPECT_TRUE(windowShown(s, "GuiPause"));
  d.HidePauseMenu();
  EXPECT_EQ(s.scene->clock().timeScale(), 1.0f);
  EXPECT_TRUE(d.pActive);
  EXPECT_FALSE(d.ifViewAnithingUI);
}

TEST(GunTargetMarker, ClosesInOnItsTargetEveryPhysicsStep) {
  drone_test::DroneScene s;
  engine::GameObject& target = s.scene->createObject("Gate");
  target.transform().setPosition({10.0f, 0.0f, 0.0f});
  auto& marker = s.scene->createObject("Marker").addComponent<drone::GunTarget>();
  // Without a target the marker must stay where it is.
  s.steps(1);
  EXPECT_EQ(marker.transform().position().x, 0.0f);  // no target yet
  marker.ChengTarget(&target);
  s.steps(1);
  EXPECT_NEAR(marker.transform().position().x, 2.0f, 1e-4f);  // factor 0.02 s × 10
  s.steps(1);
  // Each step covers a fifth of what is left: 2 + 0.2 × 8 = 3.6, so the approach slows down as it
  // nears the target.
  EXPECT_NEAR(marker.transform().position().x, 3.6f, 1e-4f);
}

}  // namespace

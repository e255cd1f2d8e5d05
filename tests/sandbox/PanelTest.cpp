/*
 * Drives the sandbox's on-screen panels through a recorder instead of a real display. The fixture
 * builds a craft, a cube, a camera and the panel object, wires them by hand and runs one frame.
 * Tests then click a button by its caption, which also redraws the panels, and compare component
 * state, recorded text and rectangles. The camera test uses the input axis and stepped frames
 * instead of clicks.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/GuiRecorder.h"
#include "sandbox/AttitudeControl.h"
#include "sandbox/CamControl.h"
#include "sandbox/Debugger.h"
#include "sandbox/DumbAttitudeControl.h"
#include "sandbox/Engine.h"
#include "sandbox/ReadOutScript.h"
#include "tests/sandbox/SandboxFixture.h"

namespace sandbox {
namespace {

// The raw pointers refer to objects of the base class's scene. The base is destroyed after these
// members, so they hold for a whole test as long as the test destroys none of the objects.
class PanelTest : public SandboxTest {
protected:
  PanelTest() {
    makeGround();
    m_craft = makeCraft(0.0f, 30.0f);
    // The names matter as much as the objects: the target and spacefighter tests look these up
    // again by name, so renaming one here breaks them.
    m_scene->createObject("CameraFocus", m_craft.body);
    engine::GameObject& cube = m_scene->createObject("CompanionCube");
    cube.transform().setPosition({4.0f, 1.0f, 0.0f});
    m_scene->createObject("CubeSensor", &cube);
    m_scene->createObject("omega_fighter");
    engine::GameObject& camera = m_scene->createObject("Main Camera");
    m_camera = &camera.addComponent<CamControl>();
    m_camera->target = m_scene->find("CameraFocus");
    engine::GameObject& panel = m_scene->createObject("ReadOut");
    panel.addComponent<Debugger>();
    m_panel = &panel.addComponent<ReadOutScript>();
    m_panel->engine1 = &m_craft.motors[0]->gameObject();
    m_panel->sensorModule = m_craft.sensors;
    m_pid = m_craft.controller->getComponent<AttitudeControl>();
    m_dumb = m_craft.controller->getComponent<DumbAttitudeControl>();
    // Runs after all the wiring, so that the first frame already sees the camera target, the motor
    // and the sensors. The tests count on this frame; the spacefighter, for one, must be hidden by
    // the time they begin.
    stepFrames(1);
  }
  void drawPanels() {
    m_gui.beginPass();
    engine::runGui(*m_scene, m_gui);
  }
  // The click is registered first and takes effect in the pass that follows, so the changed state
  // can be read as soon as this returns.
  void click(const std::string& text) {
    m_gui.click(text);
    drawPanels();
  }

  Craft m_craft;
  CamControl* m_camera = nullptr;
  ReadOutScript* m_panel = nullptr;
  AttitudeControl* m_pid = nullptr;
  DumbAttitudeControl* m_dumb = nullptr;
  engine::GuiRecorder m_gui;
};

TEST_F(PanelTest, AttControlCyclesNonePidDumbNone) {
  struct State {
    const char* label;
    bool pid, dumb;
  } const after[] = {{"PID", true, false}, {"dumb", false, true}, {"none", false, false}};
  EXPECT_FALSE(m_pid->enabled());
  EXPECT_FALSE(m_dumb->enabled());
  for (const State& s : after) {
    SCOPED_TRACE(s.label);
    click("Att. Control");
    EXPECT_EQ(m_panel->attControlString, s.label);
    EXPECT_EQ(m_pid->enabled(), s.pid);
    EXPECT_EQ(m_dumb->enabled(), s.dumb);
    // A second pass is needed because the one that handled the click may have drawn its label
    // before the state changed.
    drawPanels();
    const auto* label = m_gui.find(s.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect, (engine::ScreenRect{120, 245, 100, 20}));
  }
  // Three clicks make a full cycle, so the counter has to be back at 0 rather than standing at 3.
  EXPECT_EQ(m_panel->attControlSwitch, 0);
}

TEST_F(PanelTest, GainButtonsChangeTheirGain) {
  // The captions share their beginnings, so a click must match the whole text: "+" changes pGain,
  // while "+1" changes dGain.
  struct Case {
    const char* button;
    float AttitudeControl::*gain;
    float change;
  } const cases[] = {
      {"+", &AttitudeControl::pGain, 0.1f},       {"-", &AttitudeControl::pGain, -0.1f},
      {"+1", &AttitudeControl::dGain, 1.0f},      {"-1", &AttitudeControl::dGain, -1.0f},
      {"+10", &AttitudeControl::dGain, 10.0f},    {"-100", &AttitudeControl::dGain, -100.0f},
      {"+1000", &AttitudeControl::dGain, 1000.0f}, {"-1000", &AttitudeControl::dGain, -1000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Read anew for each case because the changes add up: after the last row pGain is back where
    // it began and dGain is 1 − 1 + 10 − 100 + 1000 − 1000 = −90 away from its start.
    const float before = m_pid->*c.gain;
    click(c.button);
    EXPECT_NEAR(m_pid->*c.gain, before + c.change, 1e-3f);
  }
  drawPanels();
  const auto* coarse = m_gui.find("-1000");
  ASSERT_NE(coarse, nullptr);
  EXPECT_EQ(coarse->rect, (engine::ScreenRect{1040, 360, 100, 20}));
}

TEST_F(PanelTest, ThrustAndTuningValuesAreRounded) {
  m_pid->pGain = 50.123f;
  m_pid->aDGain = 2.71828f;
  drawPanels();
  // pGain is shown with two decimals (50.123 gives 50.12) and aDGain with four (2.71828 gives
  // 2.7183). The 15.9 % is the throttle of motor 1 after the fixture's single frame, so a change
  // to the craft or to its startup can move it.
  const struct {
    const char* text;
    engine::ScreenRect rect;
  } expected[] = {
      {"Thrust Levels", {10, 10, 100, 20}},
      {"Engine 1: 15.9 %", {10, 30, 100, 20}},
      {"50.12", {900, 240, 100, 20}},
      {"2.7183", {900, 460, 100, 20}},
      {"Attitude Controller Tuning", {800, 220, 200, 20}},
      {"Reset Sim", {10, 150, 100, 30}},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.text);
    const auto* item = m_gui.find(e.text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->rect, e.rect);
  }
}

TEST_F(PanelTest, SwitchTargetAlternatesBetweenCubeAndQuadcopter) {
  click("Switch Target");
  EXPECT_TRUE(m_panel->viewToggle);
  EXPECT_EQ(m_camera->target.get(), m_scene->find("CompanionCube"));
  EXPECT_EQ(m_panel->sensorModule.get(), m_scene->find("CubeSensor"));
  click("Switch Target");
  EXPECT_FALSE(m_panel->viewToggle);
  EXPECT_EQ(m_camera->target.get(), m_scene->find("CameraFocus"));
  EXPECT_EQ(m_panel->sensorModule.get(), m_scene->find("Sensors"));
  // rfind with position 0 matches only at the very beginning, so this is a "starts with" check.
  // The later switch comes first in the text because the log puts new lines on top.
  EXPECT_EQ(sandboxLog(*m_scene).text().rfind("Switching to quadcopter\nSwitching to companion Cube\n", 0), 0u);
}

TEST_F(PanelTest, SpacefighterStartsHiddenAndToggles) {
  // No click has happened yet, so the hidden state comes from startup.
  const auto ship = m_scene->findAllNamed("omega_fighter").front();
  EXPECT_FALSE(ship->activeSelf());
  click("Spacefighter");
  EXPECT_TRUE(ship->activeSelf());
  click("Spacefighter");
  EXPECT_FALSE(ship->activeSelf());
}

TEST_F(PanelTest, LogPanelShowsNewestFirstAndKeepsTheNewestLines) {
  auto* debugger = m_scene->find("ReadOut")->getComponent<Debugger>();
  debugger->Log("first");
  debugger->Log("second");
  EXPECT_EQ(debugger->debugLog(), "second\nfirst\ndebugger output");
  drawPanels();
  const auto* view = m_gui.find("second\nfirst\ndebugger output");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->kind, engine::GuiRecorder::Kind::ScrollText);
  EXPECT_EQ(view->rect, (engine::ScreenRect{800, 10, 400, 200}));

  // With the three lines already there this makes 1003, enough to overflow the log and force the
  // oldest lines out.
  for (int i = 0; i < 1000; ++i) debugger->Log("line " + std::to_string(i));
  const std::string& text = debugger->debugLog();
  EXPECT_EQ(text.rfind("line 999\nline 998\n", 0), 0u);
  // The text has no newline after its last line, so the line count is one more than the newlines:
  // three lines hold two of them.
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1, SandboxLog::kKeptLines);
}

TEST_F(PanelTest, HoldingFixCamAlternatesTheCameraModeEveryFrame) {
  m_input.setAxis("FixCam", 1.0f);
  // The axis is held and not pressed again, yet the mode flips on each frame; the odd number of
  // frames leaves the camera in fixed mode for the checks below.
  for (const bool fixed : {true, false, true}) {
    stepFrames(1);
    EXPECT_EQ(m_camera->fixCamToggle, fixed);
  }
  // Fixed mode: 20 m against the target's right axis.
  const glm::vec3 target = m_scene->find("CameraFocus")->transform().position();
  const glm::vec3 camera = m_camera->transform().position();
  EXPECT_NEAR(glm::distance(camera, target), 20.0f, 1e-3f);
  // Together with the 20 m distance this puts the camera on the −X side: with more than 19 m along
  // X, less than 6.3 m remains for the other axes.
  EXPECT_LT(camera.x, target.x - 19.0f);
  m_input.setAxis("FixCam", 0.0f);
  // Once the axis is released the mode must stay as it was; two frames show that nothing flips it
  // any more.
  stepFrames(2);
  EXPECT_TRUE(m_camera->fixCamToggle);
}

}  // namespace
}  // namespace sandbox

/*
 * Checks how the slider, toggle, button and window widgets change state and whom they tell about
 * it. Each test builds widgets in the fixture's scene, drives them through their own methods and
 * compares the resulting state with what was heard. Two channels are watched side by side:
 * listeners added in code, and bindings that name an operation on a receiver object. The window
 * tests load their object from a JSON document instead and step the scene in fixed frames, because
 * a window reaches its end state over time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneFiles.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiWindow.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// The range and rounding to set up, the number passed in and the value that must be stored. The
// ends may be given in either order.
struct SliderCase {
  float min, max;
  bool whole;
  float set;
  float expected;
};

class UiSliderTest : public UiTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(UiSliderTest, ValueIsClampedAndRounded) {
  const SliderCase& c = GetParam();
  auto& slider = widgetWith<engine::UiSlider>("S", {0, 0});
  slider.minValue = c.min;
  slider.maxValue = c.max;
  slider.wholeNumbers = c.whole;
  // The limits and the rounding flag are plain fields, so they have to be in place before this
  // call, which brings the number into range.
  slider.setValue(c.set);
  EXPECT_FLOAT_EQ(slider.value, c.expected);
}

// Rounding has to respect the range: in 0.5 to 2.5, an input of 2.6 clamps to 2.5, and rounding
// that up would give 3, outside the range, so 2 is expected. With ends 10 and 0 an input of 12
// stops at 10, the larger end. Not-a-number ends up at the minimum.
INSTANTIATE_TEST_SUITE_P(Values, UiSliderTest,
                         ::testing::Values(SliderCase{0, 90, false, 30.7f, 30.7f},   // kept as it is
                                           SliderCase{0, 90, true, 30.7f, 31.0f},    // nearest whole number
                                           SliderCase{0, 90, true, 30.2f, 30.0f},
                                           SliderCase{1, 3, true, 7.0f, 3.0f},       // clamped high
                                           SliderCase{1, 3, true, -2.0f, 1.0f},      // clamped low
                                           SliderCase{0.5f, 2.5f, true, 2.6f, 2.0f}, // whole numbers inside the range
                                           SliderCase{10, 0, false, 12.0f, 10.0f},   // ends the wrong way round
                                           SliderCase{0, 1, false, NAN, 0.0f}));

TEST_F(UiTest, SliderTellsListenersAndBindingsOnlyOfChanges) {
  auto& receiver = scene.createObject("Menu").addComponent<Receiver>();
  auto& slider = widgetWith<engine::UiSlider>("Tilt", {0, 0});
  slider.maxValue = 90;
  slider.wholeNumbers = true;
  // The binding's own argument is left empty; the receiver gets the slider's new value, as the
  // recorded calls below show.
  slider.onValueChanged.push_back({&receiver.gameObject(), "Volume", {}});
  std::vector<float> heard;
  slider.valueChanged.addListener([&](float v) { heard.push_back(v); });

  slider.setValue(30.4f);  // -> 30
  slider.setValue(29.6f);  // -> 30 again: no event
  // Moves the value to 50 silently, so neither list below holds a 50.
  slider.setValueWithoutNotify(50.0f);
  slider.setValue(120.0f);  // -> 90
  EXPECT_EQ(heard, (std::vector<float>{30, 90}));
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Volume(30.000000)", "Volume(90.000000)"}));

  // Left and right while selected move it by one whole step.
  EXPECT_TRUE(slider.navigate(engine::UiDirection::Left));
  // One step down from the 90 set above; with whole numbers a step is 1.
  EXPECT_FLOAT_EQ(slider.value, 89.0f);
  // The slider runs left and right, so it reports that it did not use an upward move.
  EXPECT_FALSE(slider.navigate(engine::UiDirection::Up));
}

// The toggle starts off, so the first flip turns it on. Listeners and the binding must hear the
// same two changes in the same order.
TEST_F(UiTest, ToggleReportsEveryChangeWithTheNewState) {
  auto& receiver = scene.createObject("Menu").addComponent<Receiver>();
  auto& toggle = widgetWith<engine::UiToggle>("Shadows", {0, 0});
  toggle.onValueChanged.push_back({&receiver.gameObject(), "Shadows", {}});
  std::vector<bool> heard;
  toggle.valueChanged.addListener([&](bool on) { heard.push_back(on); });

  EXPECT_TRUE(toggle.toggle());
  toggle.setIsOn(true);  // unchanged: no event
  toggle.setIsOn(false);
  toggle.interactable = false;
  // A refused flip returns false, leaves the state alone and adds no third entry to either list.
  EXPECT_FALSE(toggle.toggle());  // the player can't flip it now
  EXPECT_FALSE(toggle.isOn);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Shadows(true)", "Shadows(false)"}));
}

// A press is the player's way in and depends on the button being interactable and active; a click
// from code skips both conditions.
TEST_F(UiTest, ButtonPressFiresOnlyWhileItCanBeUsed) {
  auto& button = widgetWith<engine::UiButton>("Menu", {0, 0});
  int clicks = 0;
  const auto id = button.clicked.addListener([&] { ++clicks; });
  EXPECT_TRUE(button.press());
  button.interactable = false;
  EXPECT_FALSE(button.press());
  button.interactable = true;
  button.gameObject().setActive(false);
  EXPECT_FALSE(button.press());
  button.click();  // from code, whatever the state
  button.clicked.removeListener(id);
  button.click();
  // One click came from the accepted press and one from the direct call on the inactive button.
  // The two refused presses and the call after the listener was removed add nothing.
  EXPECT_EQ(clicks, 2);
}

// Bindings are scene data and travel with a copy, whereas a listener belongs to the button it was
// added to. The copied binding still targets the receiver, which lies outside the copied object.
TEST_F(UiTest, CopiedButtonKeepsBindingsButNotListeners) {
  auto& receiver = scene.createObject("Menu").addComponent<Receiver>();
  auto& button = widgetWith<engine::UiButton>("Play", {0, 0});
  button.onClick.push_back({&receiver.gameObject(), "Plain", {}});
  int clicks = 0;
  button.clicked.addListener([&] { ++clicks; });
  auto* copy = scene.instantiate(button.gameObject()).getComponent<engine::UiButton>();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->press());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Plain()"}));
}

// Window tests share a window loaded from JSON with a slide of 0.2 seconds, four frames of kFrame.
class UiWindowTest : public UiTest {
protected:
  static constexpr float kFrame = 0.05f;
  // Builds the window through the scene loader, so its settings and active flag are applied as for
  // a scene file. The scene owns the returned window.
  engine::UiWindow& makeWindow(bool shown, bool active = true) {
    const nlohmann::json document = {
        {"objects",
         {{{"name", "GuiPause"},
           {"active", active},
           {"components",
            {{{"class", "UiRect"}}, {{"class", "UiWindow"}, {"settings", {{"duration", 0.2}, {"shown", shown}}}}}}}}}};
    EXPECT_TRUE(engine::SceneFiles(registry, ".", log).load(scene, document, "hud.json"));
    return *scene.findAllNamed("GuiPause").at(0)->getComponent<engine::UiWindow>();
  }
  void run(float seconds) {
    // The small slack absorbs rounding in the summed time: 0.15 seconds must give three steps, not
    // a fourth because the sum fell slightly short.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) scene.step(kFrame);
  }
  // Vertical slide offset in window heights: -1 is one height above the resting place, 0 at rest,
  // 1 one height below.
  float offset(const engine::UiWindow& w) const {
    return w.gameObject().getComponent<engine::UiRect>()->animationOffset().y;
  }
};

TEST_F(UiWindowTest, StatesSlideTheWindowInAndOutInRealTime) {
  engine::UiWindow& w = makeWindow(false);
  EXPECT_FALSE(w.gameObject().activeSelf());
  EXPECT_EQ(w.state(), engine::UiWindow::State::Hidden);

  scene.clock().setTimeScale(0.0f);  // windows open over a paused game
  w.play("MainWindowToBottom");
  EXPECT_TRUE(w.gameObject().activeSelf());
  EXPECT_EQ(w.state(), engine::UiWindow::State::Showing);
  EXPECT_FLOAT_EQ(offset(w), -1.0f);  // starts a window height above
  // Half of the 0.2 seconds has passed, so the window is somewhere between both ends; the exact
  // point depends on the easing and is not pinned down.
  run(0.1f);
  EXPECT_GT(offset(w), -1.0f);
  EXPECT_LT(offset(w), 0.0f);
  run(0.15f);
  EXPECT_EQ(w.state(), engine::UiWindow::State::Shown);
  EXPECT_FLOAT_EQ(offset(w), 0.0f);
  EXPECT_TRUE(w.shown);

  w.play("WindowToBottom");
  // The flag flips as soon as hiding begins, while the state becomes Hidden at the end of the
  // slide.
  EXPECT_FALSE(w.shown);
  run(0.25f);
  EXPECT_EQ(w.state(), engine::UiWindow::State::Hidden);
  EXPECT_FALSE(w.gameObject().activeSelf());

  w.play("WindowToTop");  // in from below this time
  EXPECT_FLOAT_EQ(offset(w), 1.0f);
  EXPECT_EQ(w.stateName(), "WindowToTop");
}

// The object's inactive flag outweighs the shown setting of true: the window counts as hidden, so
// a request to hide it does nothing and a request to show it activates the object.
TEST_F(UiWindowTest, WindowLeftInactiveInTheSceneIsHiddenAndSlidesIn) {
  engine::UiWindow& w = makeWindow(true, false);
  w.play("WindowToBottom");  // already out of sight
  EXPECT_FALSE(w.gameObject().activeSelf());
  w.play("WindowToTop");
  EXPECT_TRUE(w.gameObject().activeInHierarchy());
  EXPECT_EQ(w.state(), engine::UiWindow::State::Showing);
  EXPECT_FLOAT_EQ(offset(w), 1.0f);
  run(0.25f);
  EXPECT_EQ(w.state(), engine::UiWindow::State::Shown);
}

TEST_F(UiWindowTest, UnknownStateLogsOneLineAndChangesNothing) {
  engine::UiWindow& w = makeWindow(true);
  w.play("WindowToLeft");
  EXPECT_EQ(w.state(), engine::UiWindow::State::Shown);
  // A refused name is not remembered as the current state.
  EXPECT_TRUE(w.stateName().empty());
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("\"WindowToLeft\""), std::string::npos);
  EXPECT_NE(log.errors()[0].find("GuiPause"), std::string::npos);

  w.play("WindowToBottom");  // hiding twice hides once
  run(0.1f);
  // The repeated request must not restart the slide. 0.1 plus 0.15 seconds exceeds the 0.2 needed,
  // but a restart here would leave just 0.15 and the window would still be moving.
  w.play("WindowToBottom");
  run(0.15f);
  EXPECT_EQ(w.state(), engine::UiWindow::State::Hidden);
}

}  // namespace

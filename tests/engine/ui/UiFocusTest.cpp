#include <gtest/gtest.h>

#include <map>

#include "engine/input/InputState.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/UiSlider.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::UiDirection;

// Buttons by their centres on the reference canvas:
//   A(100,100)  B(300,100)  C(500,100)
//               F(300,200) not interactable
//   D(100,300)  E(300,320)
class UiFocusTest : public UiTest {
protected:
  UiFocusTest() {
    const std::pair<const char*, glm::vec2> centres[] = {
        {"A", {100, 100}}, {"B", {300, 100}}, {"C", {500, 100}}, {"D", {100, 300}}, {"E", {300, 320}}, {"F", {300, 200}}};
    for (const auto& [name, centre] : centres) buttons[name] = &widgetWith<engine::UiButton>(name, centre - glm::vec2(50, 20));
    buttons["F"]->interactable = false;
  }
  engine::UiFocus& focus() { return engine::UiFocus::of(scene); }
  std::string selectedName() {
    engine::UiSelectable* s = focus().selected();
    return s ? s->gameObject().name() : "none";
  }
  // One frame with `key` pressed in it.
  void pressKey(const char* key) {
    input.setKey(key, true);
    scene.step(1.0f / 60.0f);
    input.endFrame();
    input.setKey(key, false);
  }

  std::map<std::string, engine::UiButton*> buttons;
};

TEST_F(UiFocusTest, NavigationPicksTheNearestWidgetInTheDirection) {
  struct Case {
    const char* from;
    UiDirection direction;
    const char* expected;
  };
  const Case cases[] = {
      {"A", UiDirection::Right, "B"},  {"B", UiDirection::Right, "C"},
      {"C", UiDirection::Right, "C"},  // nothing further: the focus stays
      {"A", UiDirection::Down, "D"},   // straight below beats E off to the side
      {"B", UiDirection::Down, "E"},   // F can't be selected and is passed over
      {"E", UiDirection::Up, "B"},     {"E", UiDirection::Left, "D"},
      {"D", UiDirection::Up, "A"},     {"C", UiDirection::Left, "B"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(focus().select(buttons[c.from]));
    focus().move(scene, c.direction);
    EXPECT_EQ(selectedName(), c.expected) << c.from << " " << static_cast<int>(c.direction);
  }
}

TEST_F(UiFocusTest, SelectionFollowsWhatCanBeSelected) {
  EXPECT_FALSE(focus().move(scene, UiDirection::Down));  // nothing selected: nothing moves
  EXPECT_FALSE(focus().select(buttons["F"]));
  EXPECT_TRUE(focus().select(&buttons["B"]->gameObject()));  // as "ViewFirstFocus" gives an object
  EXPECT_TRUE(buttons["B"]->isSelected());
  buttons["B"]->gameObject().setActive(false);
  EXPECT_EQ(focus().selected(), nullptr);  // a hidden window's button has no focus
  buttons["B"]->gameObject().setActive(true);
  EXPECT_EQ(selectedName(), "B");
  scene.destroy(buttons["B"]->gameObject());
  scene.flushDestroyed();
  EXPECT_EQ(focus().selected(), nullptr);
}

TEST_F(UiFocusTest, NavigatorMovesAndSubmitsFromTheInput) {
  scene.createObject("EventSystem").addComponent<engine::UiNavigator>();
  int pressed = 0;
  buttons["E"]->clicked.addListener([&] { ++pressed; });
  focus().select(buttons["A"]);
  pressKey("right");
  pressKey("down");
  EXPECT_EQ(selectedName(), "E");
  pressKey("return");
  EXPECT_EQ(pressed, 1);

  // A d-pad push moves once however long it is held.
  input.setAxis("Axis 6", -1.0f);
  for (int i = 0; i < 5; ++i) scene.step(1.0f / 60.0f);
  EXPECT_EQ(selectedName(), "D");
  input.setAxis("Axis 6", 0.0f);
  scene.step(1.0f / 60.0f);
  input.setAxis("Axis 7", 1.0f);  // d-pad up
  scene.step(1.0f / 60.0f);
  EXPECT_EQ(selectedName(), "A");
}

TEST_F(UiFocusTest, SelectedSliderTakesLeftAndRight) {
  auto& slider = widgetWith<engine::UiSlider>("Slider", {450, 280});  // right of E
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  focus().select(&slider);
  focus().move(scene, UiDirection::Right);
  focus().move(scene, UiDirection::Left);
  focus().move(scene, UiDirection::Left);
  EXPECT_EQ(selectedName(), "Slider");
  EXPECT_FLOAT_EQ(slider.value, 0.0f);  // 0 -> 1 -> 0 -> 0
  focus().move(scene, UiDirection::Up);
  EXPECT_EQ(selectedName(), "C");
}

}  // namespace

/*
 * Follows widget bindings from their scene-file form to the Receiver methods they name, and checks
 * the recorded calls or the logged errors. The loading tests build a two-object scene from JSON,
 * then press the button, write the field back or expect the load to fail. The last test assigns
 * bindings to a slider directly, to reach failures that show only when the event fires.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneFiles.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using nlohmann::json;

// A menu object with a receiver and one button whose onClick is `binding`, as a scene file.
json menuWithButton(const json& binding) {
  // The braces around `binding` make onClick a list of one, which is why faults in it are reported
  // under /onClick/0.
  return {{"objects",
           {{{"name", "Menu"}, {"components", {{{"class", "Receiver"}}}}},
            {{"name", "Play"},
             {"components", {{{"class", "UiRect"}}, {{"class", "UiButton"}, {"settings", {{"onClick", {binding}}}}}}}}}}};
}

class UiBindingTest : public UiTest {
protected:
  bool load(const json& document) { return engine::SceneFiles(registry, ".", log).load(scene, document, "menu.json"); }
  // Looked up anew on each call, since a test may clear and reload the scene, and a reference kept
  // from before would point to the old object.
  Receiver& receiver() { return *scene.find("Menu")->getComponent<Receiver>(); }
  engine::UiButton& button() { return *scene.find("Play")->getComponent<engine::UiButton>(); }
};

struct ArgumentCase {
  const char* operation;
  json argument;  // null: left out
  const char* expected;
};

TEST_F(UiBindingTest, BindingCallsTheOperationWithItsArgument) {
  const ArgumentCase cases[] = {
      {"Level", 2, "Level(2)"},
      {"Volume", 0.25, "Volume(0.250000)"},
      {"Volume", 3, "Volume(3.000000)"},   // a whole number for a float parameter
      {"Level", 2.9, "Level(2)"},          // a float for an int one is truncated
      {"Shadows", true, "Shadows(true)"},
      {"Sound", "BtnDown", "Sound(BtnDown)"},
      {"Plain", 5, "Plain()"},             // an operation without a parameter ignores it
      {"Level", nullptr, "Level(0)"},      // none: the parameter's empty value
  };
  for (const ArgumentCase& c : cases) {
    // Each case starts from an empty scene and a new receiver, so `calls` must hold exactly the
    // one call of this press.
    scene.clearForLoad();
    json binding = {{"target", {{"object", "Menu"}}}, {"operation", c.operation}};
    // A null in the table leaves the key out of the binding instead of writing a JSON null.
    if (!c.argument.is_null()) binding["argument"] = c.argument;
    ASSERT_TRUE(load(menuWithButton(binding))) << c.operation;
    EXPECT_TRUE(button().press());
    EXPECT_EQ(receiver().calls, (std::vector<std::string>{c.expected})) << c.operation << " " << c.argument;
  }
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(UiBindingTest, BindingReadsBackInItsFileForm) {
  // 0.5 is exact in both float and double, so the comparison below does not depend on rounding.
  const json binding = {{"target", {{"object", "Menu"}}}, {"operation", "Volume"}, {"argument", 0.5}};
  ASSERT_TRUE(load(menuWithButton(binding)));
  const engine::FieldInfo* field = registry.find("UiButton")->findField("onClick");
  EXPECT_EQ(field->write(button()), json::array({binding}));
}

TEST_F(UiBindingTest, FaultyBindingsAreLoadErrorsWithTheirPath) {
  // The last entry is complete and is rejected only for its unknown key "extra".
  const json faulty[] = {
      {{"target", {{"object", "Menu"}}}},                                             // no operation
      {{"operation", "Plain"}},                                                      // no target
      {{"target", {{"object", "Menu"}}}, {"operation", "Plain"}, {"argument", {1, 2}}},  // a list
      {{"target", {{"object", "Menu"}}}, {"operation", "Plain"}, {"extra", 1}},
  };
  for (const json& binding : faulty) {
    // Cleared so that errors()[0] belongs to this binding and not to an earlier one.
    log.clear();
    EXPECT_FALSE(load(menuWithButton(binding))) << binding;
    ASSERT_FALSE(log.errors().empty());
    EXPECT_NE(log.errors()[0].find("/onClick/0"), std::string::npos) << log.errors()[0];
  }
}

TEST_F(UiBindingTest, CallsThatCannotRunLogOneLineEach) {
  // Text for an int parameter, an operation the target lacks, and a target destroyed since.
  auto& menu = scene.createObject("Menu").addComponent<Receiver>();
  auto& gone = scene.createObject("Gone");
  auto& slider = widgetWith<engine::UiSlider>("Tilt", {0, 0});
  // The one binding that can run stands last, so its call also shows that the three failures
  // before it do not stop the list.
  slider.onValueChanged = {{&menu.gameObject(), "Level", {engine::ArgKind::Text, 0, 0, false, "x"}},
                           {&menu.gameObject(), "Missing", {}},
                           {&gone, "Plain", {}},
                           {&menu.gameObject(), "Level", {}}};
  // Both calls come before the value changes, so that the third binding's target is already gone
  // when the event fires.
  scene.destroy(gone);
  scene.flushDestroyed();
  // The last binding has no argument of its own and passes on the slider's value: 0.75 truncated
  // to int gives Level(0).
  slider.setValue(0.75f);
  EXPECT_EQ(menu.calls, (std::vector<std::string>{"Level(0)"}));  // the event's value, truncated
  const auto errors = log.errors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("text argument does not fit Receiver.Level(int)"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("no operation \"Missing\""), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("gone"), std::string::npos) << errors[2];
  for (const auto& e : errors) EXPECT_NE(e.find("UiSlider on \"Tilt\""), std::string::npos) << e;
}

}  // namespace

/*
 * Checks that InputState accepts or rejects its JSON configuration as a whole. Each test starts
 * with its own log and input state from the fixture. The first two tests load a small good
 * configuration, provoke a failure, and then check both the logged line and that the good
 * configuration is still in force. The last test loads the game's own file and looks up the names
 * the game depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

using engine::InputState;

namespace {

// The smallest configuration these tests need: one entry driven by one key, so that holding
// "space" makes button("Jump") true for as long as this configuration is in force.
const char* kGood = R"({"axes": [{"name": "Jump", "source": "buttons", "positive": ["space"]}]})";

class InputConfigurationTest : public ::testing::Test {
protected:
  InputConfigurationTest() { log.setEcho(false); }

  engine::Log log;
  InputState input;
};

TEST_F(InputConfigurationTest, AFaultyFileNamesFileAndPointerAndKeepsThePreviousConfiguration) {
  struct Case {
    const char* text;
    const char* start;  // the log line begins with this
  };
  // Faults of the whole text are reported at the root pointer "/", faults inside an entry at their
  // own place, counted from 0: /axes/1/negative/1 is the second key of the second entry. Some
  // numbers are valid JSON yet must be refused: 4294967297 is 2^32 + 1 and would turn into axis 1
  // if cut to 32 bits, and 1e39 lies above the largest float, about 3.4e38. 1e400 does not even
  // fit a double.
  const Case cases[] = {
      {"{\n  \"axes\": [,]\n}", "input.json: /: invalid JSON at line 2"},
      {R"({"axes": [], "gain": 1e400})", "input.json: /: invalid JSON: number overflow"},
      {R"({"axes": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
       "input.json: /: nested deeper than 64 levels"},
      {"[]", "input.json: /: expected a JSON object"},
      {R"({"axes": [], "colour": 1})", "input.json: /colour: unknown key"},
      {R"({"axes": {}})", "input.json: /axes: expected a list"},
      {R"({"axes": [{"source": "buttons", "positive": ["a"]}]})", "input.json: /axes/0/name: "},
      {R"({"axes": [{"name": "X", "source": "keyboard"}]})", "input.json: /axes/0/source: "},
      {R"({"axes": [{"name": "X", "source": "buttons"}]})", "input.json: /axes/0: a buttons entry needs"},
      {R"({"axes": [{"name": "X", "source": "buttons", "positive": ["a"], "sensitivty": 3}]})",
       "input.json: /axes/0/sensitivty: unknown key"},
      {R"({"axes": [{"name": "X", "source": "buttons", "positive": ["a"], "gravity": -1}]})",
       "input.json: /axes/0/gravity: "},
      {R"({"axes": [{"name": "X", "source": "buttons", "positive": ["a"], "snap": 1}]})", "input.json: /axes/0/snap: "},
      {R"({"axes": [{"name": "X", "source": "buttons", "positive": ["Space"]}]})",
       "input.json: /axes/0/positive/0: \"Space\": key names are lower case"},
      {R"({"axes": [{"name": "X", "source": "buttons", "positive": ["a"]},
                    {"name": "Y", "source": "buttons", "negative": ["b", "joystick button 20"]}]})",
       "input.json: /axes/1/negative/1: \"joystick button 20\": expected a button number from 0 to 19"},
      {R"({"axes": [{"name": "X", "source": "controllerAxis", "axis": 29}]})", "input.json: /axes/0/axis: "},
      {R"({"axes": [{"name": "X", "source": "controllerAxis", "axis": 1.5}]})", "input.json: /axes/0/axis: "},
      {R"({"axes": [{"name": "X", "source": "controllerAxis", "axis": 4294967297}]})", "input.json: /axes/0/axis: "},
      {R"({"axes": [{"name": "X", "source": "buttons", "positive": ["a"], "sensitivity": 1e39}]})",
       "input.json: /axes/0/sensitivity: "},
      {R"({"axes": [{"name": "X", "source": "controllerAxis", "axis": 2, "deadZone": 1}]})",
       "input.json: /axes/0/deadZone: "},
      {R"({"axes": [{"name": "X", "source": "mouse", "mouseAxis": "z"}]})", "input.json: /axes/0/mouseAxis: "},
  };
  ASSERT_TRUE(input.loadConfigurationText(kGood, "input.json", log));
  // The key stays held through the whole loop, so "Jump" reads true after each failed load only if
  // both the old entry and the key state have survived.
  input.setKey("space", true);
  for (const Case& c : cases) {
    // Without this the errors of earlier cases would add up and the check for exactly one error
    // would fail from the second case on.
    log.clear();
    EXPECT_FALSE(input.loadConfigurationText(c.text, "input.json", log)) << c.text;
    ASSERT_EQ(log.errors().size(), 1u) << c.text;
    // rfind with position 0 can match only at the start, which makes this a prefix test; the
    // wording after the prefix is free to change.
    EXPECT_EQ(log.errors()[0].rfind(c.start, 0), 0u) << log.errors()[0];
    EXPECT_TRUE(input.button("Jump")) << "old configuration kept after: " << c.text;
  }
}

TEST_F(InputConfigurationTest, AMissingFileIsReportedAndChangesNothing) {
  ASSERT_TRUE(input.loadConfigurationText(kGood, "input.json", log));
  EXPECT_FALSE(input.loadConfiguration("no/such/input.json", log));
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(log.errors()[0].rfind("no/such/input.json: /: cannot read the file", 0), 0u) << log.errors()[0];
  EXPECT_EQ(input.configuration().axes.size(), 1u);
}

TEST_F(InputConfigurationTest, TheGamesConfigurationDefinesEveryNameTheGameReads) {
  // The path is relative, so the test has to run from the folder that contains content. The first
  // error is read only when loading fails, because the streamed message is not evaluated on
  // success.
  ASSERT_TRUE(input.loadConfiguration("content/input.json", log)) << log.errors().front();
  const char* names[] = {"Horizontal", "Vertical", "Horizontal_key", "Vertical key", "Horizontal_key2",
                         "Vertical key2", "0X", "0Y", "1X", "1Y", "XX", "XY", "CamChange", "CamChangeKeyboard",
                         "Pause", "Fire1", "Fire1Keyboard", "Fire3", "FixCam", "Mouse X", "Mouse Y",
                         "Mouse ScrollWheel"};
  const auto& axes = input.configuration().axes;
  // Names are compared exactly, including case, spaces and underscores: "Horizontal_key" and
  // "Vertical key" are spelled differently on purpose of the lookup, not interchangeable.
  for (const char* name : names)
    EXPECT_TRUE(std::any_of(axes.begin(), axes.end(), [&](const engine::AxisBinding& b) { return b.name == name; }))
        << name;
}

}  // namespace

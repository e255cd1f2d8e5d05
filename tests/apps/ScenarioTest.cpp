#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <sstream>

#include "apps/propstorm/GameClasses.h"
#include "apps/propstorm/scenario/Scenario.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/BehaviourRegistry.h"
#include "menu/FirstRun.h"
#include "menu/GarageConfig.h"

namespace {

using nlohmann::json;

// Records what reaches it: the input it sees each frame, messages, and a draw from the scene's
// random source, so a run's output shows determinism and timing.
class Recorder : public engine::Behaviour {
public:
  static void describe(engine::ClassBuilder<Recorder>& c) {
    c.field("pThrottle", &Recorder::pThrottle);
    c.field("pPresses", &Recorder::pPresses);
    c.field("pHits", &Recorder::pHits);
    c.field("pDraw", &Recorder::pDraw);
    c.field("pLevel", &Recorder::pLevel);
    c.field("pQuality", &Recorder::pQuality);
    c.field("pTarget", &Recorder::pTarget);
    c.op("Hit", &Recorder::Hit);
  }
  void Hit(float amount) { pHits += amount; }
  float pThrottle = 0;
  int pPresses = 0;
  float pHits = 0;
  int pDraw = 0;
  int pLevel = 0;
  int pQuality = 0;
  engine::ObjectHandle pTarget;

protected:
  void onStart() override {
    pLevel = scene().service<engine::Store>()->getInt("CurrentSelectLevel");
    pQuality = engine::qualitySettings(scene()).level();
  }
  void onFrame() override {
    const auto* input = scene().service<engine::InputState>();
    pThrottle = input->axis("Throttle");
    if (input->buttonDown("Fire1")) ++pPresses;
    pDraw = scene().random().range(0, 1000);
  }
};

class ScenarioTest : public ::testing::Test {
protected:
  void SetUp() override {
    log.setEcho(false);
    propstorm::registerGameClasses(registry);
    // Must come before parsing, which checks the class and field names in a scenario against this
    // registry.
    registry.add<Recorder>("Recorder");
    // The process id keeps test processes that run at the same time out of each other's folders.
    content = std::filesystem::temp_directory_path() / ("scenario-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(content / "scenes");
    // A scene's index is its place in this list: 0 is the menu, 1 the scene with the drone, and
    // from 2 on there is none.
    write("scenes/scenes.json", R"({"scenes": ["scenes/zero.json", "scenes/one.json"]})");
    write("scenes/zero.json", R"({"objects": [{"name": "Menu"}]})");
    std::filesystem::create_directories(content / "prefabs");
    // Body is the drone's first child and Ball is the Recorder's target. Gravity is off for the
    // ball so that a velocity set by a scenario is still the same when probed.
    write("scenes/one.json", R"({"objects": [
        {"name": "Drone", "components": [{"class": "Recorder", "settings": {"pTarget": {"object": "Ball"}}}],
         "children": [{"name": "Body", "transform": {"position": [0, 1, 0]}}]},
        {"name": "Ball", "components": [{"class": "SphereCollider"},
                                        {"class": "Rigidbody", "settings": {"useGravity": false}}]}]})");
    write("prefabs/marker.json", R"({"name": "Marker"})");
  }
  void TearDown() override { std::filesystem::remove_all(content); }

  void write(const std::string& file, const std::string& text) {
    std::ofstream(content / file) << text;
  }

  // Runs a scenario in a fresh game with a fresh save folder; returns the output lines.
  std::vector<json> run(const json& document, bool* ran = nullptr) {
    auto scenario = propstorm::parseScenario(document, "test.json", registry, log);
    // ASSERT_ macros can't be used in a function that returns a value, so this records the failure
    // and the next line leaves with no lines. `ran` then keeps the caller's value.
    EXPECT_TRUE(scenario.has_value());
    if (!scenario) return {};
    engine::GameOptions options;
    options.contentRoot = content;
    // The counter gives each call its own folder, so nothing saved by one run reaches the next run
    // of the same test.
    options.saveDirectory = content / ("save" + std::to_string(runs++));
    // A scenario without a seed runs with seed 0 and so stays repeatable.
    options.seed = scenario->seed.value_or(0);
    if (scenario->frameTime) options.frameTime = *scenario->frameTime;
    engine::Game game(registry, options, log);
    std::stringstream out;
    const bool ok = propstorm::runScenario(game, *scenario, out);
    if (ran) *ran = ok;
    std::vector<json> lines;
    // Each output line must be a JSON document by itself; parse() throws on one that isn't, which
    // fails the test.
    for (std::string line; std::getline(out, line);) lines.push_back(json::parse(line));
    return lines;
  }

  engine::Log log;
  engine::BehaviourRegistry registry;
  std::filesystem::path content;
  int runs = 0;
};

TEST_F(ScenarioTest, TimelineReachesTheSceneAtTheStatedFramesAndProbesPrintIt) {
  const json scenario = {
      {"scene", 1},
      {"seconds", 1},
      {"store", {{"CurrentSelectLevel", 4}, {"QualityImg", 2}}},
      {"timeline",
       {{{"at", 0.5}, {"axis", "Throttle"}, {"value", 0.75}},
        {{"at", 0.5}, {"button", "Fire1"}, {"down", true}},
        {{"at", 0.6}, {"button", "Fire1"}, {"down", false}},
        {{"at", 0.6}, {"send", "Hit"}, {"to", "Drone"}, {"arg", 2}},
        {{"at", 0.7}, {"set", {{"object", "Drone/Body"}, {"position", {3, 4, 5}}}}}}},
      {"probes",
       {{{"at", {0.5, 0.55, 1.0}},
         {"objects", {{{"object", "Drone"}, {"transform", false}, {"fields", {"Recorder"}}}, "Drone/Body"}},
         {"store", {"CurrentSelectLevel", "NeverWritten"}}}}}};
  const auto lines = run(scenario);
  ASSERT_EQ(lines.size(), 3u * 3u + 1u);
  // At 0.5 the axis is set but no frame has seen it yet; one frame later it has.
  EXPECT_EQ(lines[0]["fields"]["Recorder.pThrottle"], 0.0);
  EXPECT_EQ(lines[0]["fields"]["Recorder.pLevel"], 4) << "store keys are preset before the scene starts";
  EXPECT_EQ(lines[0]["fields"]["Recorder.pQuality"], 2) << "a preset \"QualityImg\" is applied before the scene starts";
  EXPECT_EQ(lines[3]["fields"]["Recorder.pThrottle"], 0.75);
  EXPECT_EQ(lines[3]["fields"]["Recorder.pPresses"], 1);
  const json& last = lines[6];
  EXPECT_EQ(last["t"], 1.0);
  EXPECT_EQ(last["frame"], 60);
  EXPECT_EQ(last["fields"]["Recorder.pPresses"], 1) << "a held button is down for one frame only";
  EXPECT_EQ(last["fields"]["Recorder.pHits"], 2.0) << "the int argument reaches the float operation";
  EXPECT_EQ(lines[7]["position"], json({3.0, 4.0, 5.0}));
  EXPECT_EQ(lines[8]["store"]["CurrentSelectLevel"], 4);
  EXPECT_TRUE(lines[8]["store"]["NeverWritten"].is_null());
  EXPECT_EQ(lines.back()["end"], true);
  EXPECT_EQ(lines.back()["errors"], 0);
}

// With 0.02 s frames, 0.2 falls exactly on the end of frame 10. The probe there prints first, then
// the event runs, and frame 11 is the first to see the axis.
TEST_F(ScenarioTest, EntriesOnAFrameBoundaryMeetThatFrameAndProbesShowTheStateBeforeTheEvents) {
  const json scenario = {
      {"scene", 1},
      {"frameTime", 0.02},
      {"seconds", 0.3},
      {"timeline", {{{"at", 0}, {"send", "Hit"}, {"to", "Drone"}, {"arg", 2}},
                    {{"at", 0.2}, {"axis", "Throttle"}, {"value", 0.75}}}},
      {"probes", {{{"at", {0, 0.2, 0.22}}, {"objects", {{{"object", "Drone"}, {"transform", false},
                                                        {"fields", {"Recorder.pHits", "Recorder.pThrottle"}}}}}}}}};
  const auto lines = run(scenario);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["fields"]["Recorder.pHits"], 0.0) << "a probe at 0 shows the state before the events at 0";
  // 10 × 0.02f falls short of 0.2 in floats; whole frames do not.
  EXPECT_EQ(lines[1]["frame"], 10);
  // The hit at 0 came after the first probe, so it first shows in this one.
  EXPECT_EQ(lines[1]["fields"]["Recorder.pHits"], 2.0);
  EXPECT_EQ(lines[1]["fields"]["Recorder.pThrottle"], 0.0);
  EXPECT_EQ(lines[2]["frame"], 11);
  EXPECT_EQ(lines[2]["fields"]["Recorder.pThrottle"], 0.75) << "the event at 0.2 ran after frame 10";
}

// The changes are made at 0.1 and probed at 0.2, together with four sends. The probe comes before
// the sends of that moment, so their results show only in the end line and the log.
TEST_F(ScenarioTest, ChangesCopiesStoreWritesAndTheirProbes) {
  const json scenario = {
      {"scene", 1},
      {"frameTime", 0.02},
      {"seconds", 0.5},
      {"timeline",
       {{{"at", 0.1}, {"set", {{"object", "Ball"}, {"velocity", {1, 0, 0}}, {"angularVelocity", {0, 2, 0}}}}},
        {{"at", 0.1}, {"set", {{"object", "Drone"}, {"enabled", {{"Recorder", false}}}}}},
        {{"at", 0.1}, {"store", {{"CurrentSelectLevel", 3}}}},
        {{"at", 0.1}, {"instantiate", "prefabs/marker.json"}, {"position", {1, 2, 3}}, {"parent", "Drone"}},
        {{"at", 0.1}, {"set", {{"object", "Drone/Body"}, {"active", false}}}},
        {{"at", 0.2}, {"send", "Hit"}, {"to", "Drone/Body"}},
        {{"at", 0.2}, {"send", "Hit"}, {"to", "Nobody"}},
        {{"at", 0.2}, {"send", "Nope"}, {"to", "Drone"}},
        {{"at", 0.2}, {"send", "Nope"}, {"to", "Ball"}, {"scope", "object"}}}},
      {"probes",
       {{{"at", 0.2},
         {"objects",
          {{{"object", "Ball"}, {"body", true}, {"transform", false}},
           {{"object", "Drone"}, {"transform", false}, {"fields", {"Recorder.pThrottle"}}, {"references", {"Recorder.pTarget"}}},
           "Drone/#1"}},
         {"store", {"CurrentSelectLevel"}},
         {"clock", true}}}}};
  const auto lines = run(scenario);
  // Three objects, the store and the clock give five lines, and the end line is the sixth.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0]["velocity"], json({1.0, 0.0, 0.0}));
  // Over the 0.1 s since the change the drag takes about 0.5 percent: 2 becomes about 1.99, just
  // within the tolerance.
  EXPECT_NEAR(lines[0]["angularVelocity"][1].get<double>(), 2.0, 0.01) << "angular drag 0.05 per second";
  EXPECT_EQ(lines[1]["references"]["Recorder.pTarget"], json({{"name", "Ball"}, {"active", true}}));
  // "#1" picks a child by index from zero: Body is #0 and the new marker #1.
  EXPECT_EQ(lines[2]["object"], "Drone/#1");
  EXPECT_EQ(lines[2]["position"], json({1.0, 2.0, 3.0})) << "the copy is the drone's second child";
  EXPECT_EQ(lines[3]["store"]["CurrentSelectLevel"], 3);
  EXPECT_EQ(lines[4]["clock"]["timeScale"], 1.0);
  // 0.2 s of game time at 0.02 s a step.
  EXPECT_EQ(lines[4]["clock"]["physicsSteps"], 10);
  const json& end = lines.back();
  // The two "Nope" messages reach live objects that don't take them and count as errors. The two
  // "Hit" messages have no active receiver and are warnings, so they don't add to this count.
  EXPECT_EQ(end["errors"], 2);
  EXPECT_EQ(end["errorsByMessage"], json({{"Nope", 2}}));
  int notSent = 0;
  for (const engine::LogLine& l : log.lines())
    notSent += l.level == engine::LogLevel::Warning && l.text.find("not sent") != std::string::npos;
  EXPECT_EQ(notSent, 2) << "one warning for the inactive body, one for the missing object";
}

TEST_F(ScenarioTest, SameSeedGivesTheSameOutputAndAnotherSeedDoesNot) {
  auto scenario = [](int seed) {
    return json{{"scene", 1},
                {"seed", seed},
                {"seconds", 0.5},
                {"probes", {{{"every", 0.1}, {"objects", {{{"object", "Drone"}, {"fields", {"Recorder.pDraw"}}}}}}}}};
  };
  const auto first = run(scenario(11));
  const auto second = run(scenario(11));
  const auto other = run(scenario(12));
  // Without this, two runs that both failed to parse would compare as equal.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  // Several probes with draws from a range of 1000 make a chance match between the seeds very
  // unlikely.
  EXPECT_NE(first, other);
}

// Each case has one fault and the start of the error it must log. An absent required key is named
// as if it were there ("/scene"), an unknown key by its own path, and an entry with no action by
// the entry ("/timeline/0"). Recorder.pLevel is a real field but an int, so it is refused under
// "references".
TEST_F(ScenarioTest, FaultsNameTheFileAndJsonPathAndNothingRuns) {
  struct Case {
    json scenario;
    std::string path;
  };
  const std::vector<Case> cases = {
      {json{{"seconds", 1}}, "test.json: /scene:"},
      {json{{"scene", 1}, {"speed", 2}}, "test.json: /speed:"},
      {json{{"scene", 1}, {"timeline", {{{"at", 1}}}}}, "test.json: /timeline/0:"},
      {json{{"scene", 1}, {"timeline", {{{"at", -1}, {"axis", "X"}, {"value", 1}}}}}, "test.json: /timeline/0/at:"},
      {json{{"scene", 1}, {"timeline", {{{"at", 1}, {"send", "Hit"}, {"to", "Drone"}, {"scope", "down"}}}}},
       "test.json: /timeline/0/scope:"},
      {json{{"scene", 1}, {"probes", {{{"at", 1}, {"objects", {{{"object", "Drone"}, {"fields", {"Nope.x"}}}}}}}}},
       "test.json: /probes/0/objects/0/fields/0:"},
      {json{{"scene", 1}, {"probes", {{{"at", 1}, {"objects", {{{"object", "Drone"}, {"fields", {"Recorder.nope"}}}}}}}}},
       "test.json: /probes/0/objects/0/fields/0:"},
      {json{{"scene", 1}, {"store", {{"Key", true}}}}, "test.json: /store/Key:"},
      {json{{"scene", 1}, {"timeline", {{{"at", 1}, {"axis", "X"}, {"value", 1}, {"down", true}}}}},
       "test.json: /timeline/0/down:"},
      {json{{"scene", 1}, {"timeline", {{{"at", 1}, {"set", {{"object", "Drone"}, {"enabled", {{"Nope", true}}}}}}}}},
       "test.json: /timeline/0/set/enabled/Nope:"},
      {json{{"scene", 1}, {"probes", {{{"at", 1}, {"objects", {{{"object", "Drone"}, {"references", {"Recorder.pLevel"}}}}}}}}},
       "test.json: /probes/0/objects/0/references/0:"},
  };
  for (const Case& c : cases) {
    // Clears the errors of the case before, so that front() below belongs to this one.
    log.clear();
    EXPECT_FALSE(propstorm::parseScenario(c.scenario, "test.json", registry, log)) << c.scenario.dump();
    // Has to stop the test here, as front() on an empty list is undefined.
    ASSERT_FALSE(log.errors().empty()) << c.scenario.dump();
    // rfind from position 0 matches only at the start, so the path must open the message and the
    // wording after it is free.
    EXPECT_EQ(log.errors().front().rfind(c.path, 0), 0u) << log.errors().front();
  }
}

TEST_F(ScenarioTest, HostileFilesAreRefusedWithOneLineNamingTheFaultNeverCrashing) {
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  const struct {
    std::string text;
    std::string path;
  } cases[] = {
      // Beyond the readers' types: refused, never wrapped, infinite or thrown.
      {R"({"scene": 1, "timeline": [{"at": 1, "axis": "X", "value": 1e400}]})", "/:"},
      {R"({"scene": 1, "description": )" + deep + "}", "/:"},
      {R"({"scene": 4294967297})", "/scene:"},
      {R"({"scene": 1, "seed": 18446744073709551616})", "/seed:"},
      {R"({"scene": 1, "store": {"K": 3000000000}})", "/store/K:"},
      {R"({"scene": 1, "store": {"K": {"float": 1e39}}})", "/store/K:"},
      {R"({"scene": 1, "timeline": [{"at": 1, "axis": "X", "value": 1e39}]})", "/timeline/0/value:"},
      {R"({"scene": 1, "timeline": [{"at": 1, "touch": 4294967296, "phase": "began", "position": [1, 2]}]})",
       "/timeline/0/touch:"},
      {R"({"scene": 1, "timeline": [{"at": 1, "touch": 0, "phase": "began", "position": [1, 1e39]}]})",
       "/timeline/0/position:"},
      {R"({"scene": 1, "timeline": [{"at": 1, "send": "Hit", "to": "Drone", "arg": 9999999999}]})", "/timeline/0/arg:"},
      {R"({"scene": 1, "timeline": [{"at": 1, "send": "Hit", "to": "Drone", "arg": {"vector3": [1, 2, 1e39]}}]})",
       "/timeline/0/arg/vector3:"},
      {R"({"scene": 1, "timeline": [{"at": 1, "set": {"object": "Drone", "position": [1, "x", 3]}}]})",
       "/timeline/0/set/position:"},
      {R"({"scene": 1, "timeline": [{"at": 1, "loadScene": -1}]})", "/timeline/0/loadScene:"},
      {R"({"scene": 1, "coins": -5})", "/coins:"},
      // Times past the longest run, and frames too short or too long.
      {R"({"scene": 1, "timeline": [{"at": 1e18, "axis": "X", "value": 1}]})", "/timeline/0/at:"},
      {R"({"scene": 1, "seconds": 1e18})", "/seconds:"},
      {R"({"scene": 1, "frameTime": 5})", "/frameTime:"},
      {R"({"scene": 1, "probes": [{"every": 1e300}]})", "/probes/0/every:"},
  };
  for (const auto& c : cases) {
    log.clear();
    write("hostile.json", c.text);
    const std::string file = (content / "hostile.json").string();
    EXPECT_FALSE(propstorm::readScenario(file, registry, log)) << c.text.substr(0, 120);
    ASSERT_FALSE(log.errors().empty()) << c.text.substr(0, 120);
    EXPECT_EQ(log.errors().front().rfind(file + ": " + c.path, 0), 0u) << log.errors().front();
  }
  // Not a file at all.
  log.clear();
  EXPECT_FALSE(propstorm::readScenario(content.string(), registry, log));
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(log.errors().front().rfind(content.string() + ": /:", 0), 0u) << log.errors().front();

  // Probes that would print more lines than memory holds: refused before the run, not a hang.
  log.clear();
  bool ran = true;
  EXPECT_TRUE(run(json{{"scene", 1}, {"seconds", 1e6}, {"probes", {{{"every", 1e-6}}}}}, &ran).empty());
  EXPECT_FALSE(ran);
  ASSERT_FALSE(log.errors().empty());
  EXPECT_NE(log.errors().front().find("test.json: /probes: the probes and events would be due"), std::string::npos)
      << log.errors().front();
}

TEST_F(ScenarioTest, ASceneThatFailsToLoadStopsTheRun) {
  // Starts as true so that false can only come from runScenario(): a parse failure in run() would
  // leave it unchanged. Index 7 passes parsing, because the scene list is consulted when the scene
  // loads.
  bool ran = true;
  const auto lines = run(json{{"scene", 7}}, &ran);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(log.errors().empty());
}

TEST_F(ScenarioTest, TheExampleScenarioRunsWithoutErrors) {
  engine::Log exampleLog;
  exampleLog.setEcho(false);
  const std::string file = std::string(PROPSTORM_SOURCE_DIR) + "/content/scenarios/example.json";
  auto scenario = propstorm::readScenario(file, registry, exampleLog);
  ASSERT_TRUE(scenario);
  engine::GameOptions options;
  options.contentRoot = std::string(PROPSTORM_SOURCE_DIR) + "/content";
  // Content is read from the source tree, but saves go to the fixture's temporary folder, which
  // TearDown() removes.
  options.saveDirectory = content / "example-save";
  engine::Game game(registry, options, exampleLog);
  std::stringstream out;
  ASSERT_TRUE(propstorm::runScenario(game, *scenario, out));
  std::string line, last;
  while (std::getline(out, line)) last = line;
  // The example sends one required message that nothing takes, to show the log line.
  EXPECT_EQ(json::parse(last)["errors"], 1);
}

}  // namespace

namespace {

// Runs a scenario of content/scenarios in the shipped game content with a fresh save folder.
std::vector<json> runShipped(const engine::BehaviourRegistry& registry, const std::string& name,
                             const std::filesystem::path& save) {
  engine::Log shippedLog;
  shippedLog.setEcho(false);
  auto scenario = propstorm::readScenario(std::string(PROPSTORM_SOURCE_DIR) + "/content/scenarios/" + name, registry,
                                          shippedLog);
  EXPECT_TRUE(scenario);
  if (!scenario) return {};
  engine::GameOptions options;
  options.contentRoot = std::string(PROPSTORM_SOURCE_DIR) + "/content";
  options.saveDirectory = save;
  options.seed = scenario->seed.value_or(0);
  engine::Game game(registry, options, shippedLog);
  // As the game does for a fresh save, so the drone flies the starter build.
  const menu::GarageConfig garage = menu::readGarageConfig(game.files().readJson("garage.json"), "garage.json", shippedLog);
  menu::writeFirstRunValues(game.store(), engine::InputDevicePresence{}, garage.startingCoins);
  std::stringstream out;
  EXPECT_TRUE(propstorm::runScenario(game, *scenario, out));
  std::vector<json> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(json::parse(line));
  return lines;
}

// The probe line of `object` at time t, or null.
json probeAt(const std::vector<json>& lines, double t, const std::string& object) {
  for (const json& line : lines)
    if (line.contains("object") && line["t"] == t && line["object"] == object) return line;
  return json{};
}

// The firing range (scene 7): the turret shoots its target to pieces and the rocket's blast bursts
// the barrels; the same seed gives the same lines twice.
TEST_F(ScenarioTest, TheFiringRangeBurstsItsTargetsTheSameWayTwice) {
  const auto first = runShipped(registry, "firing-range.json", content / "range-save1");
  const auto second = runShipped(registry, "firing-range.json", content / "range-save2");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  auto at = [&](double t, const std::string& object) { return probeAt(first, t, object); };
  EXPECT_EQ(at(0.0, "Barrel_0")["fields"]["DamageReceiver.hitPoints"], 40.0);
  for (const char* gone : {"Drone", "Barrel_0", "Barrel_1"}) EXPECT_EQ(at(3.0, gone)["missing"], true) << gone;
  EXPECT_EQ(at(6.0, "Wreck(Clone)")["active"], true);
  EXPECT_EQ(at(6.0, "Scorch(Clone)")["active"], true);
  EXPECT_EQ(first.back()["errors"], 0);
}

// The drone's weapon mounts: the chase view arms the launcher, the space key launches one rocket
// that bursts where it strikes, key 1 arms the gun instead, and every space press and the touch
// button's Fire to the drone each fire one bullet.
TEST_F(ScenarioTest, TheDroneFiresItsRocketAndGunFromTheKeysAndTheFireButton) {
  const auto lines = runShipped(registry, "drone-firing.json", content / "firing-save");
  ASSERT_FALSE(lines.empty());
  auto field = [&](double t, const std::string& object, const char* name) {
    return probeAt(lines, t, "Drone/Weapons/" + object)["fields"][name];
  };
  const char* rockets = "RocketLauncher.ammoCount";
  const char* bullets = "MachineGun1.bulletsLeft";
  EXPECT_EQ(probeAt(lines, 3.5, "Drone/Weapons/Rocket_Launcher")["active"], true);
  EXPECT_EQ(probeAt(lines, 3.5, "Drone/Weapons/Machine_Gun")["active"], false);
  EXPECT_EQ(field(3.5, "Rocket_Launcher", rockets), 20);
  EXPECT_EQ(field(4.5, "Rocket_Launcher", rockets), 19);
  EXPECT_EQ(probeAt(lines, 4.5, "Drone/Weapons/Rocket_Launcher")["active"], false);
  EXPECT_EQ(probeAt(lines, 4.5, "Rocket(Clone)")["active"], true);
  EXPECT_EQ(probeAt(lines, 5.5, "Explosion(Clone)")["active"], true);
  EXPECT_EQ(field(4.5, "Machine_Gun", bullets), 40);
  EXPECT_EQ(field(7.0, "Machine_Gun", bullets), 40 - 23 - 1) << "23 presses of space and one Fire from the button";
  EXPECT_EQ(lines.back()["errors"], 0);
}

// Weapons bought in the garage arm the racing drone: the keys are written, they count toward no
// part achievement, the chase view arms the launcher, key 1 the gun, and the space key fires each.
TEST_F(ScenarioTest, WeaponsBoughtInTheGarageArmTheRacingDrone) {
  const auto lines = runShipped(registry, "weapon-shop.json", content / "shop-save");
  ASSERT_FALSE(lines.empty());
  auto store = [&](double t) {
    for (const json& line : lines)
      if (line["t"] == t && line.contains("store")) return line["store"];
    return json{};
  };
  EXPECT_TRUE(store(4.5)["WeaponMarker"].is_null()) << "a new player has no weapon";
  EXPECT_EQ(store(6.0)["WeaponMarker"], 1);
  EXPECT_EQ(store(6.0)["WeaponPitard"], 1);
  EXPECT_EQ(store(6.0)["PartsCountPref"], store(4.5)["PartsCountPref"]);
  EXPECT_EQ(probeAt(lines, 6.0, "IAPManager")["fields"]["InventoryListener.pLastMessage"],
            "Rocket Launcher were added to your inventory!");
  auto weapon = [&](double t, const std::string& name) { return probeAt(lines, t, "Drone/Weapons/" + name); };
  EXPECT_EQ(weapon(16.500001, "Rocket_Launcher")["active"], true);
  EXPECT_EQ(weapon(16.500001, "Machine_Gun")["active"], false);
  EXPECT_EQ(weapon(17.500001, "Rocket_Launcher")["fields"]["RocketLauncher.ammoCount"], 19);
  const std::string strip = "Drone/Weapon_Aims/Aim_Rocket/Rockets_Left";
  EXPECT_EQ(probeAt(lines, 17.500001, strip)["fields"]["DrawRockets.rocketCount"], 19);
  EXPECT_EQ(probeAt(lines, 19.500001, strip)["active"], false) << "the gun armed instead";
  EXPECT_EQ(weapon(19.500001, "Machine_Gun")["active"], true);
  EXPECT_EQ(weapon(19.500001, "Machine_Gun")["fields"]["MachineGun1.bulletsLeft"], 39);
  EXPECT_EQ(lines.back()["errors"], 0);
}

// A firefight on the town's square among the zombie missions: the drone's gun kills the zombie on
// its line, its rocket's blast bursts the barrel into a wreck, the soldiers kill the other two
// zombies, and the civilian a zombie struck flees; the same seed gives the same lines twice.
TEST_F(ScenarioTest, TheFirefightKillsTheZombiesWrecksTheBarrelAndTheCivilianFlees) {
  const auto first = runShipped(registry, "firefight.json", content / "fight-save1");
  const auto second = runShipped(registry, "firefight.json", content / "fight-save2");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  const std::string square = "People/Square_Fight/";
  auto at = [&](double t, const std::string& object) { return probeAt(first, t, object); };
  for (const char* zombie : {"Zombie_1/Zomby", "Zombie_2/Zomby", "Zombie_3/Zomby"}) {
    EXPECT_EQ(at(2.0, square + zombie)["fields"]["ZOMB_AI.ifAlive"], true) << zombie;
    EXPECT_EQ(at(16.000001, square + zombie)["missing"], true) << zombie;
  }
  EXPECT_EQ(at(6.0, "Drone/Weapons/Machine_Gun")["fields"]["MachineGun1.bulletsLeft"], 15) << "25 bullets fired";
  EXPECT_EQ(at(6.0, square + "Barrel_1")["fields"]["DamageReceiver.hitPoints"], 40.0) << "the bullets stopped at the zombie";
  EXPECT_LT(at(8.0, square + "Barrel_1")["fields"]["DamageReceiver.hitPoints"], 0.0) << "the rocket's blast";
  EXPECT_EQ(at(16.000001, "Wreck(Clone)")["active"], true);
  const json civilian = at(16.000001, square + "Civilian_1/Men")["fields"];
  EXPECT_LT(civilian["MEN_AI.hitPoints"], 100.0);
  EXPECT_EQ(civilian["MEN_AI.isFear"], true);
  EXPECT_NEAR(civilian["MEN_AI.pSpeed"].get<double>(), 3.3, 1e-5) << "he runs";
  EXPECT_EQ(first.back()["errors"], 0);
}

}  // namespace

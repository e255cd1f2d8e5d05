/*
 * Checks how clip files and controller files are read, from JSON text in memory and from files on
 * disk. Good input is compared with the parsed tracks, wrap modes and lengths; faulty input must
 * give an empty result and log errors that name the place in the document. One test writes a
 * temporary content folder and follows a clip from its file, through the library and an animator,
 * to the position of a joint.
 */
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {

// The first clip borrows from "walk", which is defined after it, so a source may stand later in
// the same file.
TEST_F(AnimTest, AClipFileTakesTracksFromAnotherClipUnderANewName) {
  const auto clips = library.parse(nlohmann::json::parse(R"({"clips": [
      {"name": "maleWalk", "from": "#walk", "wrap": "loop"},
      {"name": "walk", "wrap": "pingPong", "tracks": [
          {"path": "Hips/Leg", "rotation": [[0, [30, 0, 0]], [0.5, [-30, 0, 0]]]},
          {"path": "Hips", "color": [[0.25, [1, 0, 0, 1]]]}]},
      {"name": "walk02", "from": "#walk"}]})"),
                                   "anim/people.json");
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[0]->name, "maleWalk");
  EXPECT_EQ(clips[0]->tracks.size(), 2u);
  EXPECT_EQ(clips[0]->wrapMode, engine::WrapMode::Loop);      // its own wrap
  EXPECT_EQ(clips[2]->wrapMode, engine::WrapMode::PingPong);  // the source's
  // The rotation track ends at 0.5 s and the color track at 0.25 s; the later one sets the length.
  EXPECT_FLOAT_EQ(clips[1]->length, 0.5f);  // the last key, when no length is given
  std::size_t cursor = 0;
  // The sample is a quaternion with its x, y, z part first. Between +30 and -30 degrees about x
  // the middle is no rotation, where that part is zero.
  const glm::vec4 middle = clips[1]->tracks[0].sample(0.25f, cursor);
  EXPECT_NEAR(glm::length(glm::vec3(middle)), 0.0f, 1e-5f);  // half way from +30 to -30 degrees
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(AnimTest, AClipFileWithFaultsYieldsNoClipsAndNamesEachPlace) {
  // The error is a piece of the expected message, so a case can leave out the file name or the end
  // of the text.
  struct Case {
    const char* clip;
    const char* error;
  };
  // Places count from 0: /clips/0/tracks/0/position/1/0 is the time of the second key, refused
  // because it repeats the first key's 0. A single key at 0 gives no length above 0, so such a
  // clip must state one. The last case is reported under the file that could not be read, not
  // under test.json.
  const Case cases[] = {
      {R"({"name": "a", "tracks": [], "speed": 2})", "test.json: /clips/0/speed: unknown key"},
      {R"({"tracks": [{"path": "A", "scale": [[0, [1, 1, 1]]]}], "length": 1})", "/clips/0/name: expected"},
      {R"({"name": "a", "wrap": "forever", "length": 1, "tracks": []})", "/clips/0/wrap: expected"},
      {R"({"name": "a", "tracks": [{"path": "A", "position": [[0, [0, 0, 0]], [0, [1, 0, 0]]]}]})",
       "/clips/0/tracks/0/position/1/0: key times must be 0 or more and strictly increasing"},
      {R"({"name": "a", "tracks": [{"path": "A", "color": [[0, [1, 0, 0]]]}]})",
       "/clips/0/tracks/0/color/0: expected [time, [r, g, b, a]]"},
      {R"({"name": "a", "tracks": [{"path": "A", "position": [[1, [0, 0, 0]]], "scale": [[1, [1, 1, 1]]]}]})",
       "/clips/0/tracks/0: expected exactly one of"},
      {R"({"name": "a", "tracks": [{"path": "A", "position": [[0, [0, 0, 0]]]}]})",
       "/clips/0/length: a clip needs a length above 0"},
      {R"({"name": "a", "from": "#nothing"})", "/clips/0/from: no clip \"nothing\""},
      {R"({"name": "a", "from": "anim/none.json#walk"})", "anim/none.json: /: cannot read the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    // Without this, front() below would still return the error of an earlier case.
    log.clear();
    EXPECT_TRUE(library.parse(nlohmann::json::parse(std::string(R"({"clips": [)") + c.clip + "]}"), "test.json")
                    .empty());
    const auto errors = log.errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
  }
}

TEST_F(AnimTest, AnAnimationFindsTheClipsOfItsFileInTheContentFolder) {
  // The process id keeps test runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("anim-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "anim");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // library reads it.
  std::ofstream(dir / "anim/arm.json") << R"({"clips": [
      {"name": "raise", "length": 1, "wrap": "loop", "tracks": [{"path": "Arm", "position": [[0, [0, 3, 0]]]}]},
      {"name": "lift", "length": 1, "wrap": "loop", "tracks": [{"path": "Arm", "position": [[0, [0, 5, 0]]]}]}]})";
  std::ofstream(dir / "anim/arm-states.json") << R"({"parameters": [{"name": "Up", "type": "bool"}],
      "states": [{"name": "Low", "clip": "raise"}, {"name": "High", "clip": "lift"}],
      "transitions": [{"from": "Low", "to": "High", "when": [["Up"]]}]})";
  engine::AnimationLibrary files(dir, log);
  engine::Scene other(log, 1);
  other.provide<engine::AnimationLibrary>(&files);
  engine::GameObject& root = other.createObject("Body");
  engine::GameObject& limb = other.createObject("Arm", &root);
  auto& a = root.addComponent<engine::Animation>();
  a.clipFile = "anim/arm.json";
  a.clip = "raise";
  root.addComponent<engine::Animator>().controller = "anim/arm-states.json";
  // A copy wakes with its settings in place, as the objects of a scene file do.
  engine::GameObject& copy = other.instantiate(root);
  other.step(0.1f);
  EXPECT_TRUE(copy.getComponent<engine::Animation>()->isPlaying("raise"));
  EXPECT_FLOAT_EQ(copy.findChild("Arm")->transform().localPosition().y, 3.0f);
  // The original got its settings only after its components were added, and its arm has stayed at
  // rest; the copy moves its own arm alone.
  EXPECT_FLOAT_EQ(limb.transform().localPosition().y, 0.0f);
  // The controller file's transition, taken when its parameter is set.
  copy.getComponent<engine::Animator>()->setBool("Up", true);
  // The transition has no duration, so one frame is enough for the arm to go from 3 all the way to
  // 5.
  other.step(0.1f);
  EXPECT_EQ(copy.getComponent<engine::Animator>()->currentState(), "High");
  EXPECT_FLOAT_EQ(copy.findChild("Arm")->transform().localPosition().y, 5.0f);
  EXPECT_NE(files.find("anim/arm.json#raise"), nullptr);
  EXPECT_EQ(files.find("anim/arm.json#lower"), nullptr);
  // Asked a second time to show that a missing clip is warned about once.
  EXPECT_EQ(files.find("anim/arm.json#lower"), nullptr);
  EXPECT_EQ(warningsContaining("anim/arm.json#lower"), 1);
  // The checks above are expectations, not assertions, so the folder is removed even when one
  // fails.
  std::filesystem::remove_all(dir);
}

// Parsing goes on after a fault, so one load lists the bad type, the unknown target state and the
// condition on the refused parameter, in document order.
TEST_F(AnimTest, AControllerWithFaultsIsRefusedWithItsPlaces) {
  const auto controller = engine::AnimatorController::parse(nlohmann::json::parse(R"({
      "parameters": [{"name": "Speed", "type": "double"}],
      "states": [{"name": "Idle", "clip": "idle"}],
      "transitions": [{"from": "Idle", "to": "Run", "when": [["Speed", ">", 1]]}]})"),
                                                            "test.json", log);
  EXPECT_EQ(controller, nullptr);
  const auto errors = log.errors();
  // Stops here on a wrong count, as the lines below index the errors.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("test.json: /parameters/0: expected"), std::string::npos);
  EXPECT_NE(errors[1].find("/transitions/0/to: expected a state's name"), std::string::npos);
  EXPECT_NE(errors[2].find("/transitions/0/when/0: expected"), std::string::npos);
}

}  // namespace

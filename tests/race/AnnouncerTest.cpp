#include <gtest/gtest.h>

#include <fstream>

#include "apps/propstorm/GameClasses.h"
#include "engine/app/Game.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "race/rupor_voice.h"
#include "tests/engine/store/TempDir.h"
#include "tests/race/RaceFixture.h"

namespace race_test {
namespace {

// An announcer whose four calls are plain two-second clips, so what plays can be read back.
struct Announcer {
  Announcer() {
    for (const char* name : {"announcer/start", "announcer/excellent", "announcer/choose", "announcer/last_lap"})
      clips.add(std::make_shared<const engine::AudioClip>(name, 1000, std::vector<float>(2000, 0.5f)));
    s.scene->provide<engine::AudioClipLibrary>(&clips);
    // Nothing plays on load, so any sound heard later comes from a call.
    s.load(nlohmann::json::parse(R"({"objects": [{"name": "0Rupor", "components": [
      {"class": "AudioSource", "settings": {"playOnAwake": false}}, {"class": "rupor_voice"}]}]})"));
  }
  engine::AudioSource& source() { return s.component<engine::AudioSource>("0Rupor"); }
  void say(int n) { s.component<race::rupor_voice>("0Rupor").rupor_say(n); }
  std::string playing() { return source().isPlaying() ? source().clip : std::string(); }

  // Declared before the scene, which holds a pointer to it, so that it is destroyed after the
  // scene.
  engine::AudioClipLibrary clips;
  RaceScene s;
};

TEST(Announcer, EachCallPlaysItsClipAtOnceOrASecondLater) {
  const struct {
    int say;
    const char* now;    // playing right after the call
    const char* later;  // playing 1.1 s after it
  } cases[] = {{1, "announcer/start", "announcer/start"},       {4, "announcer/choose", "announcer/choose"},
               {5, "announcer/last_lap", "announcer/last_lap"}, {3, "", "announcer/excellent"},
               {0, "", ""},                                     {7, "", ""}};
  for (const auto& c : cases) {
    // A new announcer for each case has no last clip to repeat, so the unknown numbers 0 and 7
    // stay silent.
    Announcer a;
    a.say(c.say);
    a.s.steps(1);
    EXPECT_EQ(a.playing(), c.now) << c.say;
    // Past the one-second delay but still within the two-second clips.
    a.s.run(1.1);
    EXPECT_EQ(a.playing(), c.later) << c.say;
  }
}

TEST(Announcer, ANewCallCutsOffTheOneThatPlaysAndRepeatsUseTheLastClip) {
  Announcer a;
  a.say(4);
  a.s.run(0.5);
  a.say(5);  // cuts "choose" off
  a.s.steps(1);
  EXPECT_EQ(a.playing(), "announcer/last_lap");
  a.say(3);  // praise a second later cuts off whatever plays then
  // The praise starts after one second, so it has played for only about 0.05 s here.
  a.s.run(1.05);
  EXPECT_EQ(a.playing(), "announcer/excellent");
  EXPECT_LT(a.source().time(), 0.2f);
  a.say(9);  // an unknown call repeats the last clip at once, from its start
  a.s.steps(1);
  EXPECT_EQ(a.playing(), "announcer/excellent");
  EXPECT_LT(a.source().time(), 0.1f);
}

TEST(Announcer, TheVoiceFilesReadAsClipsAndABadFileIsOneErrorLine) {
  engine::Log log;
  log.setEcho(false);
  const auto clip = engine::readWavFile(std::string(PROPSTORM_CONTENT_DIR) + "/sounds/announcer/start.wav", "start", log);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->sampleRate(), 22050);
  EXPECT_GT(clip->length(), 1.0f);
  // A file that exists but is no WAV and a missing file both give null and one error each, which
  // makes two in all; the good file adds none.
  EXPECT_EQ(engine::readWavFile(std::string(PROPSTORM_CONTENT_DIR) + "/race/tracks.py", "x", log), nullptr);
  EXPECT_EQ(engine::readWavFile("/no/such/file.wav", "x", log), nullptr);
  EXPECT_EQ(log.errors().size(), 2u);
}

TEST(Announcer, ALocationsLoudspeakerGivesItsVoicesToTheGamesSoundSources) {
  testing_support::TempDir dir;
  engine::Log log;
  log.setEcho(false);
  engine::GameOptions options;
  options.contentRoot = PROPSTORM_CONTENT_DIR;
  options.saveDirectory = dir.path();
  engine::Game game(propstorm::gameClasses(), options, log);
  ASSERT_TRUE(game.loadScene(1)) << testing::PrintToString(log.errors());
  for (const char* voice : {"announcer/start", "announcer/excellent", "announcer/choose", "announcer/last_lap"})
    EXPECT_NE(engine::AudioScene::of(game.scene()).findClip(voice), nullptr) << voice;
}

}  // namespace
}  // namespace race_test

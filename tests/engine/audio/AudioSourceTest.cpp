/*
 * Checks audio sources against a null device, whose voices can be inspected without sound. A test
 * starts a source, steps 0.02 s frames and compares the source's own time with the voice's
 * parameters. Most lengths turn on the 0.25 s "blip": 12 frames (0.24 s) leave it playing and the
 * 13th (0.26 s) ends it. The last test uses a bare scene to show what a source does when no audio
 * service was provided.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClasses.h"
#include "engine/core/GameObject.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneFiles.h"
#include "tests/engine/audio/AudioFixture.h"

namespace {

using engine::AudioSource;

// Times are sums of many float frame steps, so they are compared with a small tolerance.
constexpr float kTimeEps = 1e-4f;

TEST_F(AudioTest, PositionFollowsScaledGameTimeTimesPitch) {
  struct Case {
    float pitch, timeScale, expectedTime, devicePitch;
  };
  // Seven frames are 0.14 s at time scale 1. Pitch 2 doubles that to 0.28 s, and a time scale of
  // 0.5 halves it to 0.07 s without changing the device's pitch. A negative pitch is held at 0, so
  // the source plays but stands still. Pitch 20 is held at 10, for the time as well as for the
  // device.
  const Case cases[] = {
      {1.0f, 1.0f, 0.14f, 1.0f}, {2.0f, 1.0f, 0.28f, 2.0f}, {0.5f, 1.0f, 0.07f, 0.5f},
      {1.0f, 0.5f, 0.07f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f},  {-1.0f, 1.0f, 0.0f, 0.0f},
      {20.0f, 1.0f, 0.4f, 10.0f},  // 1.4 s into the looping 1 s clip
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", time scale " << c.timeScale);
    AudioSource& s = source("tone", true);
    s.pitch = c.pitch;
    s.volume = 1.7f;
    scene.clock().setTimeScale(c.timeScale);
    s.play();
    frames(7);
    EXPECT_NEAR(s.time(), c.expectedTime, kTimeEps);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(onlyVoice().params.pitch, c.devicePitch);
    EXPECT_FLOAT_EQ(onlyVoice().params.gain, 1.0f);  // volume is clamped to 0..1
    // The voice must be gone before the next case, as onlyVoice expects exactly one. This works at
    // time scale 0 too.
    s.gameObject().destroy();
    frames(1);
  }
}

TEST_F(AudioTest, ClipEndsUnlessLooping) {
  AudioSource& once = source("blip");
  once.play();
  frames(12);  // 0.24 s of the 0.25 s clip
  EXPECT_TRUE(once.isPlaying());
  EXPECT_NEAR(once.time(), 0.24f, kTimeEps);
  frames(1);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.time(), 0.0f);
  EXPECT_TRUE(device.voices().empty());

  AudioSource& looped = source("blip", true);
  looped.play();
  // 15 frames are 0.3 s, which wraps round the 0.25 s clip to 0.05 s.
  frames(15);
  EXPECT_TRUE(looped.isPlaying());
  EXPECT_NEAR(looped.time(), 0.05f, kTimeEps);
  EXPECT_TRUE(onlyVoice().params.loop);
}

TEST_F(AudioTest, PauseHoldsThePlaceAndPlayStartsOver) {
  AudioSource& s = source("tone", true);
  s.play();
  frames(10);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  // A pause keeps the voice on the device; stop, below, removes it.
  EXPECT_TRUE(onlyVoice().paused);
  frames(10);
  EXPECT_NEAR(s.time(), 0.2f, kTimeEps);
  s.unPause();
  frames(5);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FALSE(onlyVoice().paused);
  EXPECT_NEAR(s.time(), 0.3f, kTimeEps);

  s.setTime(0.75f);
  // The device's voice moves at once, without waiting for a frame.
  EXPECT_DOUBLE_EQ(onlyVoice().offset, 0.75);
  frames(5);
  EXPECT_NEAR(s.time(), 0.85f, kTimeEps);

  s.play();
  EXPECT_EQ(s.time(), 0.0f);
  // Playing again replaces the running voice and does not add a second one.
  EXPECT_EQ(device.voices().size(), 1u);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(device.voices().empty());
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndCountAsPlaying) {
  AudioSource& s = source("tone", true);
  s.volume = 0.8f;
  s.play();
  s.playOneShot("blip", 0.5f);
  s.playOneShot("blip", 0.5f);
  ASSERT_EQ(device.voices().size(), 3u);
  // The source's volume multiplies the one-shot's own: 0.8 x 0.5 = 0.4. The one-shot does not
  // loop, though its source does.
  EXPECT_FLOAT_EQ(device.voices().rbegin()->second.params.gain, 0.4f);
  EXPECT_FALSE(device.voices().rbegin()->second.params.loop);
  frames(13);
  EXPECT_EQ(device.voices().size(), 1u);  // both one-shots are over, the clip plays on
  EXPECT_NEAR(s.time(), 0.26f, kTimeEps);

  // A source with nothing but a one-shot is playing while it sounds, and silent after.
  AudioSource& ticker = source("");
  ticker.playOneShot("blip");
  EXPECT_TRUE(ticker.isPlaying());
  frames(13);
  EXPECT_FALSE(ticker.isPlaying());
}

TEST_F(AudioTest, ClipAtPointPlaysIn3DAndRemovesItsObject) {
  // The handle can still be tested after the object has gone, which a reference could not.
  const engine::ObjectHandle handle = AudioSource::playClipAtPoint(scene, "blip", {1.0f, 2.0f, 3.0f}, 0.7f);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->name(), "One shot audio");
  EXPECT_EQ(handle->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
  const AudioSource* s = handle->getComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->spatialBlend, 1.0f);
  EXPECT_TRUE(s->isPlaying());
  frames(12);
  EXPECT_TRUE(handle);
  frames(1);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(device.voices().empty());

  // With an unknown clip the handle comes back empty.
  EXPECT_FALSE(AudioSource::playClipAtPoint(scene, "no_such_clip", {}, 1.0f));
}

TEST_F(AudioTest, UnknownClipIsSilentWithOneWarning) {
  AudioSource& s = source("no_such_clip");
  // Three requests for the same missing clip, by two different methods, share one warning.
  s.play();
  s.play();
  s.playOneShot("no_such_clip");
  EXPECT_FALSE(s.isPlaying());
  int warnings = 0;
  for (const engine::LogLine& line : log.lines())
    if (line.text.find("no_such_clip") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST_F(AudioTest, SceneFileSourcePlaysOnAwakeAndStopsWhileInactive) {
  engine::BehaviourRegistry registry;
  engine::registerAudioClasses(registry);
  engine::SceneFiles files(registry, ".", log);
  // The JSON library makes an object of a brace list made up of pairs that start with a string,
  // and an array of other lists; the extra brace levels make "objects" and "components" arrays.
  const nlohmann::json document = {
      {"objects",
       {{{"name", "Engine"},
         {"components",
          {{{"class", "AudioSource"},
            {"settings",
             {{"clip", "tone"}, {"loop", true}, {"volume", 0.5}, {"pitch", 1.5}, {"spatialBlend", 0.25},
              {"minDistance", 2}, {"maxDistance", 50}}}}}}}}}};
  ASSERT_TRUE(files.load(scene, document, "engine.json")) << (log.errors().empty() ? "" : log.errors().front());
  engine::GameObject* object = scene.find("Engine");
  const AudioSource* s = object->getComponent<AudioSource>();
  // Playing right after the load, with no call to play and no frame run.
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(onlyVoice().clip->name(), "tone");
  EXPECT_FLOAT_EQ(onlyVoice().params.pitch, 1.5f);

  frames(10);
  object->setActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(device.voices().empty());
  object->setActive(true);
  EXPECT_TRUE(s->isPlaying());
  // It had reached 0.3 s (10 frames at pitch 1.5); waking again starts it from the beginning.
  EXPECT_EQ(s->time(), 0.0f);
}

TEST(AudioWithoutServices, SourcesPlaySilentlyOnTheStandardClips) {
  engine::Log log;
  log.setEcho(false);
  engine::Scene scene(log, 1);
  auto& s = scene.createObject("Drone").addComponent<AudioSource>();
  s.clip = "engine_low";
  s.loop = true;
  s.play();
  // 30 frames are 0.6 s, still inside the first pass of the clip.
  for (int i = 0; i < 30; ++i) scene.step(0.02f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.6f, kTimeEps);
  EXPECT_EQ(engine::AudioScene::of(scene).device().backendName(), "null");
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace

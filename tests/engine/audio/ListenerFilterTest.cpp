/*
 * Plays sounds against a turned listener and checks what reaches the device for each voice: its
 * gain, its position and its high-pass cutoff. The tests change sources, transforms or components
 * through the scene, then read the parameters of the device's voices. After a change to something
 * already playing, a frame has to run before the voices show it. Positions are in the listener's
 * own axes, with +X to its right and +Z ahead.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioFixture.h"

namespace {

using engine::AudioHighPassFilter;
using engine::AudioListener;
using engine::AudioSource;

// The listener sits at the origin facing +X (turned 90 degrees about Y).
class ListenerTest : public AudioTest {
protected:
  ListenerTest() : ear(scene.createObject("Camera")) {
    ear.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    ear.addComponent<AudioListener>();
  }

  engine::GameObject& ear;
};

// Blend weighs the flat gain of 1 against the faded one: at blend 0.5 and 4 m that is 0.5 * 1 +
// 0.5 * 0.25 = 0.625, times the volume of 0.8. The position is drawn towards the listener by the
// same weight, so this sound is heard 2 m ahead instead of 4.
TEST_F(ListenerTest, SpatialBlendMixesFlatAndDistanceFadedSound) {
  struct Case {
    float blend, distance, expectedGain;
  };
  // minDistance 1, maxDistance 500: 3D sound falls as 1 / distance between them.
  const Case cases[] = {
      {0.0f, 10.0f, 1.0f}, {1.0f, 0.5f, 1.0f},     {1.0f, 4.0f, 0.25f},
      {1.0f, 1000.0f, 1.0f / 500.0f}, {0.5f, 4.0f, 0.625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "blend " << c.blend << " at " << c.distance << " m");
    AudioSource& s = source("tone", true);
    s.spatialBlend = c.blend;
    s.volume = 0.8f;
    s.transform().setPosition({c.distance, 0.0f, 0.0f});  // straight ahead of the listener
    s.play();
    EXPECT_FLOAT_EQ(onlyVoice().params.gain, 0.8f * c.expectedGain);
    const glm::vec3 heardAt = onlyVoice().params.position;
    EXPECT_NEAR(glm::length(heardAt - glm::vec3(0.0f, 0.0f, c.distance * c.blend)), 0.0f, 1e-3f);
    // Destroying the source and running a frame removes its voice, so that the next case again has
    // a single one to look at.
    s.gameObject().destroy();
    frames(1);
  }
}

TEST_F(ListenerTest, PositionsFollowTheTransformsEveryFrame) {
  AudioSource& s = source("tone", true);
  s.spatialBlend = 1.0f;
  s.play();
  s.transform().setPosition({0.0f, 0.0f, 2.0f});  // world +Z is to the listener's left
  frames(1);
  EXPECT_NEAR(glm::length(onlyVoice().params.position - glm::vec3(-2.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(onlyVoice().params.gain, 0.5f);

  // From z = 6 the source at z = 2 lies 4 m towards world -Z, the listener's right, which gives x
  // = +4 and a gain of 1 / 4.
  ear.transform().setPosition({0.0f, 0.0f, 6.0f});
  frames(1);
  EXPECT_NEAR(glm::length(onlyVoice().params.position - glm::vec3(4.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(onlyVoice().params.gain, 0.25f);
}

TEST_F(ListenerTest, HighPassOnTheListenerFiltersEverySourceWhileEnabled) {
  auto& filter = ear.addComponent<AudioHighPassFilter>();
  filter.cutoffFrequency = 2000.0f;
  AudioSource& flat = source("tone", true);
  AudioSource& spatial = source("tone", true);
  spatial.spatialBlend = 1.0f;
  flat.play();
  spatial.play();
  spatial.playOneShot("blip");

  // One cutoff per voice: the flat source, the spatial one and the one-shot make three, and 0
  // stands for no filter.
  const auto cutoffs = [&] {
    std::vector<float> out;
    for (const auto& [id, voice] : device.voices()) out.push_back(voice.params.highPassCutoff);
    return out;
  };
  EXPECT_EQ(audio().highPassCutoff(), 2000.0f);
  EXPECT_EQ(cutoffs(), std::vector<float>(3, 2000.0f));

  filter.setEnabled(false);
  frames(1);
  EXPECT_EQ(cutoffs(), std::vector<float>(3, 0.0f));

  // A filter elsewhere than on the listener's object filters nothing.
  scene.createObject("Elsewhere").addComponent<AudioHighPassFilter>();
  frames(1);
  EXPECT_EQ(audio().highPassCutoff(), 0.0f);

  filter.setEnabled(true);
  filter.cutoffFrequency = 1.0f;  // below the audible range: held at 10 Hz
  frames(1);
  EXPECT_EQ(cutoffs(), std::vector<float>(3, 10.0f));

  // Without an enabled listener there is no filter either.
  ear.getComponent<AudioListener>()->setEnabled(false);
  frames(1);
  EXPECT_EQ(audio().listener(), nullptr);
  EXPECT_EQ(cutoffs(), std::vector<float>(3, 0.0f));
}

}  // namespace

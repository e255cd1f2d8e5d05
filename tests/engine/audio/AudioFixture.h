#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/app/SceneSetup.h"
#include "engine/core/Scene.h"

// A live scene on a null device with a small clip library: "tone" (1 s), "blip" (0.25 s).
class AudioTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 0.02f;

  AudioTest() {
    log.setEcho(false);
    clips.add(std::make_shared<engine::AudioClip>("tone", 1000, std::vector<float>(1000, 0.5f)));
    clips.add(std::make_shared<engine::AudioClip>("blip", 1000, std::vector<float>(250, 0.5f)));
  }

  // Runs whole frames of kFrame seconds of game time (at time scale 1).
  void frames(int count) {
    for (int i = 0; i < count; ++i) scene.step(kFrame);
  }

  engine::AudioSource& source(const char* clip, bool loop = false) {
    auto& s = scene.createObject("Source").addComponent<engine::AudioSource>();
    s.playOnAwake = false;
    s.clip = clip;
    s.loop = loop;
    return s;
  }

  engine::AudioScene& audio() { return engine::AudioScene::of(scene); }

  // The single voice the device holds; fails the test when there is not exactly one.
  const engine::NullAudioDevice::Voice& onlyVoice() const {
    EXPECT_EQ(device.voices().size(), 1u);
    return device.voices().begin()->second;
  }

  // Declared before the scene, which stops its voices on the device when it goes.
  engine::Log log;
  engine::NullAudioDevice device;
  engine::AudioClipLibrary clips;
  engine::SceneSetup setup{nullptr, log, {.seed = 7, .device = &device, .clips = &clips}};
  engine::Scene& scene = setup.scene();
};

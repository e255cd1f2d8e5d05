// The OpenAL backend: a short run recorded through OpenAL Soft's wave-file backend and checked
// from the file (three looping tones mixed as an engine would at throttles 0, 0.5 and 1, then
// one tone without and with the listener's high-pass filter), and the fall back to silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/OpenALAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/app/SceneSetup.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/audio/WaveAnalysis.h"

namespace {

constexpr int kRate = 44100;
constexpr float kBaseHz[3] = {200.0f, 330.0f, 550.0f};  // the low, medium and high channels
constexpr float kThrottles[3] = {0.0f, 0.5f, 1.0f};
constexpr float kBasePitch = 0.8f;
constexpr float kToneAmplitude = 0.4f;
constexpr int kNoDevice = 3;

// The engine mix as the drone sets it: volume and pitch of each channel at throttle t.
struct ChannelMix {
  float volume, pitch;
};
ChannelMix engineMix(int channel, float t) {
  switch (channel) {
    case 0: return {1.0f - 0.75f * t, t + kBasePitch};
    case 1: return {t < 0.5f ? 2.0f * t : 1.0f - 2.0f * (t - 0.5f), 0.5f * t + kBasePitch};
    default: return {2.0f * (t - 0.5f), 0.1f * t + kBasePitch};  // below 0: clamped to silence
  }
}

void hold(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Runs in a child process: OpenAL Soft reads its configuration once per process, so the wave
// backend and its file must be set before anything in this process touches OpenAL.
int record(const std::filesystem::path& config, const std::filesystem::path& wav) {
  useWaveBackend(config.c_str(), wav.c_str(), kRate);
  engine::Log log;
  std::unique_ptr<engine::OpenALAudioDevice> device = engine::OpenALAudioDevice::open(log);
  if (!device) return kNoDevice;
  {
    engine::AudioClipLibrary clips;
    for (int c = 0; c < 3; ++c) {
      engine::Samples tone = engine::loopedTone(kBaseHz[c], {kToneAmplitude}, 1.0f, kRate);
      clips.add(std::make_shared<engine::AudioClip>("tone" + std::to_string(c), kRate, std::move(tone)));
    }
    engine::SceneSetup setup(nullptr, log, {.seed = 1, .device = device.get(), .clips = &clips});
    engine::Scene& scene = setup.scene();
    engine::GameObject& camera = scene.createObject("Camera");
    camera.addComponent<engine::AudioListener>();
    auto& filter = camera.addComponent<engine::AudioHighPassFilter>();
    filter.setEnabled(false);
    std::vector<engine::AudioSource*> channels;
    for (int c = 0; c < 3; ++c) {
      auto& s = scene.createObject("Channel").addComponent<engine::AudioSource>();
      s.clip = "tone" + std::to_string(c);
      s.loop = true;
      s.volume = 0.0f;
      s.play();
      channels.push_back(&s);
    }
    const auto segment = [&](auto set) {
      set();
      scene.step(0.02f);
      hold(0.25);
      for (engine::AudioSource* s : channels) s->volume = 0.0f;
      scene.step(0.02f);
      hold(0.12);
    };
    for (float t : kThrottles)
      segment([&] {
        for (int c = 0; c < 3; ++c) {
          channels[c]->volume = engineMix(c, t).volume;
          channels[c]->pitch = engineMix(c, t).pitch;
        }
      });
    for (bool filtered : {false, true})
      segment([&] {
        filter.setEnabled(filtered);
        channels[0]->volume = 1.0f;
        channels[0]->pitch = 1.0f;
      });
  }
  device.reset();  // closing the device completes the file
  return 0;
}

TEST(OpenALDevice, WithoutAnOutputTheGameRunsSilentAfterOneLogLine) {
  const int result = inChildProcess([] {
    setenv("ALSOFT_CONF", "/dev/null", 1);
    setenv("ALSOFT_DRIVERS", "no_such_driver", 1);
    engine::Log log;
    log.setEcho(false);
    const auto device = engine::openAudioDevice(engine::AudioBackend::OpenAL, log);
    return device->backendName() == "null" && log.lines().size() == 1 ? 0 : 1;
  });
  EXPECT_EQ(result, 0);
}

TEST(WaveRecording, EngineMixComesOutWithItsVolumesAndPitchesAndTheFilterCutsLowSound) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("propstorm_audio_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path wav = dir / "run.wav";

  const int result = inChildProcess([&] { return record(dir / "alsoft.conf", wav); });
  if (result == kNoDevice) {
    std::filesystem::remove_all(dir);
    GTEST_SKIP() << "OpenAL Soft could not open its wave-file device";
  }
  ASSERT_EQ(result, 0) << "the recording process failed";

  engine::Log readLog;
  const engine::AudioClipPtr recording = engine::readWavFile(wav, "recording", readLog);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(recording) << readLog.errors().front();
  const std::vector<float>& samples = recording->samples();
  ASSERT_FALSE(samples.empty());
  ASSERT_EQ(recording->sampleRate(), kRate);
  const std::vector<std::vector<float>> segments = soundingSegments(samples, kRate);
  ASSERT_EQ(segments.size(), 5u);

  // Throttle 0 has the low channel alone at volume 1: the reference for the other levels.
  const float reference = amplitudeAt(segments[0], kBaseHz[0] * kBasePitch, kRate);
  ASSERT_GT(reference, 0.05f);
  for (int s = 0; s < 3; ++s) {
    const float t = kThrottles[s];
    float expectedPower = 0.0f;
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE(testing::Message() << "throttle " << t << ", channel " << c);
      const ChannelMix mix = engineMix(c, t);
      const float volume = std::clamp(mix.volume, 0.0f, 1.0f);
      const float hz = kBaseHz[c] * mix.pitch;
      expectedPower += volume * volume;
      EXPECT_NEAR(amplitudeAt(segments[s], hz, kRate) / reference, volume, 0.05f);
      if (volume > 0.0f) {
        EXPECT_NEAR(loudestNear(segments[s], hz, kRate) / hz, 1.0f, 0.01f);
      }
    }
    SCOPED_TRACE(testing::Message() << "throttle " << t);
    EXPECT_NEAR(rms(segments[s]) / rms(segments[0]), std::sqrt(expectedPower), 0.05f);
  }

  // 200 Hz through a 5000 Hz high-pass: still heard, but thin.
  const float filteredRatio = rms(segments[4]) / rms(segments[3]);
  EXPECT_LT(filteredRatio, 0.2f);
  EXPECT_GT(filteredRatio, 0.0f);
}

}  // namespace

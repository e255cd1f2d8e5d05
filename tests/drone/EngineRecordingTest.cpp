// The drone's engine channels heard through a real OpenAL device: a headless flight recorded by
// OpenAL Soft's wave backend, throttle held at 0, 0.5 and 1 and then cut, each segment's level
// and pitch compared with the engine table.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/OpenALAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "tests/drone/DroneFixture.h"
#include "tests/engine/audio/WaveAnalysis.h"

namespace {

using drone_test::DroneScene;

constexpr int kRate = 44100;
constexpr int kNoDevice = 3;
constexpr double kSegment = 1.0;                       // seconds per throttle position
constexpr float kBaseHz[3] = {200.0f, 330.0f, 550.0f};  // pure tones stand in for the engine clips
constexpr const char* kClips[3] = {"engine_low", "engine_medium", "engine_high"};

// Throttle positions after the silent start (0 with the propellers still), then the cut, in which
// the propellers run down with the low hum alone at full volume.
constexpr float kThrottles[3] = {0.5f, 1.0f, 0.0f};
struct Expected {
  float volume[3];
  float pitch[3];
};
constexpr Expected kExpected[3] = {
    {{0.625f, 1.0f, 0.0f}, {1.3f, 1.05f, 0.85f}},
    {{0.25f, 0.0f, 1.0f}, {1.8f, 1.3f, 0.9f}},
    {{1.0f, 0.0f, 0.0f}, {0.8f, 0.8f, 0.8f}},
};

int record(const std::filesystem::path& dir) {
  useWaveBackend((dir / "alsoft.conf").c_str(), (dir / "run.wav").c_str(), kRate);
  engine::Log log;
  std::unique_ptr<engine::OpenALAudioDevice> device = engine::OpenALAudioDevice::open(log);
  if (!device) return kNoDevice;
  {
    engine::AudioClipLibrary clips;
    for (int c = 0; c < 3; ++c)
      clips.add(std::make_shared<engine::AudioClip>(kClips[c], kRate, engine::loopedTone(kBaseHz[c], {0.4f}, 1.0f, kRate)));
    DroneScene s({.seed = 1, .device = device.get(), .clips = &clips});
    nlohmann::json channels = nlohmann::json::array();
    for (const char* clip : kClips)
      channels.push_back({{"name", clip},
                          {"components", {{{"class", "AudioSource"},
                                           {"settings", {{"clip", clip}, {"loop", true}, {"volume", 0.0}, {"playOnAwake", false}}}}}}});
    s.input.setAxis("Vertical key", -1.0f);  // throttle 0 through the start-up: propellers still
    drone_test::startBareDrone(s, channels);
    auto& d = s.drone();
    d.Engine_Chanel_low = s.scene->find(kClips[0])->handle();
    d.Engine_Chanel_Medium = s.scene->find(kClips[1])->handle();
    d.Engine_Chanel_High = s.scene->find(kClips[2])->handle();
    d.CameraSelect(true);  // view 0: flat sound, and no listener filter in this scene
    d.ChangeActive(true);
    // Real time from here on: the wave backend mixes as a sound card would.
    const auto realTime = [&](double seconds) {
      for (int frame = 0; frame < static_cast<int>(seconds / DroneScene::kStep + 0.5); ++frame) {
        s.steps(1);
        std::this_thread::sleep_for(std::chrono::duration<double>(DroneScene::kStep));
      }
    };
    realTime(kSegment);
    for (float t : kThrottles) {
      s.input.setAxis("Vertical key", 2.0f * t - 1.0f);
      realTime(kSegment);
    }
  }
  device.reset();  // closing the device completes the file
  return 0;
}

TEST(EngineRecording, ChannelsFollowTheThrottleAsTabled) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("propstorm_engine_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const int result = inChildProcess([&] { return record(dir); });
  if (result == kNoDevice) {
    std::filesystem::remove_all(dir);
    GTEST_SKIP() << "OpenAL Soft could not open its wave-file device";
  }
  ASSERT_EQ(result, 0) << "the recording process failed";
  engine::Log readLog;
  const engine::AudioClipPtr recording = engine::readWavFile(dir / "run.wav", "recording", readLog);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(recording) << readLog.errors().front();
  const std::vector<float>& samples = recording->samples();
  ASSERT_FALSE(samples.empty());

  // Zero throttle with still propellers is silent; the sound starts with the first throttle.
  const std::vector<std::vector<float>> sounding = soundingSegments(samples, kRate);
  ASSERT_FALSE(sounding.empty());
  const std::size_t block = kRate / 100;
  std::size_t onset = 0;
  while (onset + block <= samples.size() && rms(samples.data() + onset, block) <= 1e-3f) onset += block;
  ASSERT_GT(onset, static_cast<std::size_t>(0.5 * kRate)) << "the zero-throttle second should be silent";

  // The second half of each segment, when the keyboard's easing has settled.
  auto window = [&](int segment) {
    const auto from = onset + static_cast<std::size_t>((segment + 0.45) * kSegment * kRate);
    const auto to = onset + static_cast<std::size_t>((segment + 0.9) * kSegment * kRate);
    return std::vector<float>(samples.begin() + static_cast<long>(from),
                              samples.begin() + static_cast<long>(std::min(to, samples.size())));
  };
  // The medium channel at half throttle plays at volume 1: the reference for every other level.
  const float reference = amplitudeAt(window(0), kBaseHz[1] * kExpected[0].pitch[1], kRate);
  ASSERT_GT(reference, 0.05f);
  for (int segment = 0; segment < 3; ++segment) {
    const std::vector<float> heard = window(segment);
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE(testing::Message() << "throttle " << kThrottles[segment] << ", channel " << c);
      const float hz = kBaseHz[c] * kExpected[segment].pitch[c];
      const bool heardAtAll = kExpected[segment].volume[c] > 0.0f;
      // The tilt term moves the pitch a little as the drone sways: the level is read at the peak.
      const float peak = heardAtAll ? loudestNear(heard, hz, kRate) : hz;
      EXPECT_NEAR(amplitudeAt(heard, peak, kRate) / reference, kExpected[segment].volume[c], 0.06f);
      if (heardAtAll) {
        EXPECT_NEAR(peak / hz, 1.0f, 0.02f);
      }
    }
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/StandardClips.h"

namespace {

using engine::AudioClipPtr;

// The largest step between neighbouring samples inside the buffer, and the step from its last
// sample back to its first when it loops.
float largestStep(const std::vector<float>& s) {
  float largest = 0.0f;
  // Starts at 1 to have a left neighbour; a buffer of fewer than two samples gives 0.
  for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
  return largest;
}
// Needs at least one sample, as front and back are read unchecked.
float wrapStep(const std::vector<float>& s) { return std::abs(s.front() - s.back()); }

TEST(StandardClips, EveryNamedClipIsThereWithItsLength) {
  const engine::AudioClipLibrary library = engine::makeStandardClips();
  struct Case {
    const char* name;
    float minSeconds, maxSeconds;
  };
  const Case cases[] = {
      {"engine_low", 1.0f, 1.0f},       {"engine_medium", 1.0f, 1.0f},    {"engine_high", 1.0f, 1.0f},
      {"engine_start", 1.0f, 2.0f},     {"engine_stop", 1.0f, 2.0f},      {"radio_noise", 2.0f, 2.0f},
      {"wind_noise", 3.0f, 3.0f},       {"click_button_down", 0.01f, 0.2f}, {"click_deselect", 0.01f, 0.2f},
      {"click_slider", 0.01f, 0.2f},    {"click_part_view", 0.01f, 0.3f}, {"hit_light", 0.1f, 1.0f},
      {"hit_heavy", 0.1f, 1.0f},        {"alert_low_battery", 0.2f, 2.0f}, {"alert_crash", 0.2f, 2.0f},
      {"coin", 0.1f, 1.0f},             {"bonus", 0.1f, 1.5f},            {"race_tick", 0.05f, 0.3f},
      {"race_start", 0.3f, 1.0f},       {"race_award", 0.3f, 2.0f},       {"race_fail", 0.5f, 1.5f},
      {"race_checkpoint", 0.05f, 0.5f}, {"menu_music", 8.0f, 8.0f},     {"crowd_cheer", 3.0f, 4.0f},
      {"crowd_clap", 3.0f, 4.0f},
  };
  EXPECT_EQ(library.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AudioClipPtr clip = library.find(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(clip->sampleRate(), engine::kStandardClipSampleRate);
    EXPECT_GE(clip->length(), c.minSeconds - 1e-4f);
    EXPECT_LE(clip->length(), c.maxSeconds + 1e-4f);
    const auto [low, high] = std::minmax_element(clip->samples().begin(), clip->samples().end());
    EXPECT_GT(*high - *low, 0.5f) << "nearly silent";
  }
}

TEST(StandardClips, LoopsRunOnFromTheirLastSampleToTheirFirst) {
  const engine::AudioClipLibrary library = engine::makeStandardClips();
  for (const char* name : {"engine_low", "engine_medium", "engine_high", "radio_noise", "wind_noise", "menu_music"}) {
    SCOPED_TRACE(name);
    const std::vector<float>& s = library.find(name)->samples();
    EXPECT_LE(wrapStep(s), largestStep(s));
  }
}

// The samples are compared exactly, noise clips included, so whatever randomness goes into them
// must repeat from one build to the next.
TEST(StandardClips, AreTheSameEveryTime) {
  const engine::AudioClipLibrary a = engine::makeStandardClips();
  const engine::AudioClipLibrary b = engine::makeStandardClips();
  for (const std::string& name : a.names()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(a.find(name)->samples(), b.find(name)->samples());
  }
}

TEST(ClipSynthesis, TonesLoopOnWholePeriodsWhateverTheFrequencyAsked) {
  // 100.3 Hz does not fit one second; it is played as 100 Hz, which does.
  const engine::Samples tone = engine::loopedTone(100.3f, {1.0f, 0.5f}, 1.0f, 8000);
  ASSERT_EQ(tone.size(), 8000u);
  EXPECT_LE(wrapStep(tone), largestStep(tone));
  // The first half-period is positive, and the buffer has exactly 100 rising zero crossings.
  int rising = 0;
  // A crossing needs a negative sample before it, so the rise at sample 0 is not seen and 99 are
  // counted inside the buffer.
  for (std::size_t i = 1; i < tone.size(); ++i) rising += tone[i - 1] < 0.0f && tone[i] >= 0.0f;
  EXPECT_EQ(rising + 1, 100);  // the hundredth is the wrap back to sample 0
}

TEST(ClipSynthesis, CrossfadeClosesTheJumpOfARamp) {
  engine::Samples ramp(200);
  // The ramp climbs by 0.005 a sample to 0.995, so looped as it is it would drop by 0.995 at the
  // wrap.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 200.0f;
  engine::crossfadeLoop(ramp, 50);
  // The 50 samples of the fade are taken off the length: 200 - 50 = 150.
  ASSERT_EQ(ramp.size(), 150u);
  EXPECT_LE(wrapStep(ramp), largestStep(ramp) + 1e-6f);
}

TEST(AudioClip, ClampsSamplesAndSampleRate) {
  // A rate of 0 becomes 1, so four samples last 4 s. Values beyond the range stop at 1 and -1, and
  // NAN becomes 0; left in place it would fail the comparison, as it is not equal even to itself.
  const engine::AudioClip clip("odd", 0, {2.0f, -3.0f, NAN, 0.5f});
  EXPECT_EQ(clip.sampleRate(), 1);
  EXPECT_EQ(clip.samples(), (std::vector<float>{1.0f, -1.0f, 0.0f, 0.5f}));
  EXPECT_FLOAT_EQ(clip.length(), 4.0f);
}

// Playing on the null device only needs a clip's length; its samples are made once, when a
// device that sounds first asks for them, and clamped like any clip's.
TEST(AudioClip, DeferredSamplesAreMadeOnceWhenFirstAskedFor) {
  int made = 0;
  const engine::AudioClip clip("later", 8000, 3, [&made] {
    ++made;
    return std::vector<float>{0.25f, 2.0f, -0.5f};
  });
  EXPECT_FLOAT_EQ(clip.length(), 3.0f / 8000.0f);
  EXPECT_EQ(clip.sampleCount(), 3u);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(clip.samples(), (std::vector<float>{0.25f, 1.0f, -0.5f}));
  EXPECT_EQ(clip.samples().size(), 3u);
  EXPECT_EQ(made, 1);
}

}  // namespace

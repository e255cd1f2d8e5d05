#include "engine/audio/ClipSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

float partials(const Harmonics& harmonics, double phase) {
  double sum = 0.0;
  int k = 1;
  for (float amplitude : harmonics) sum += amplitude * std::sin(phase * k++);
  return static_cast<float>(sum);
}

}  // namespace

std::size_t sampleCountOf(float seconds, int sampleRate) {
  return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * static_cast<float>(sampleRate)));
}

Samples loopedTone(float fundamentalHz, const Harmonics& harmonics, float seconds, int sampleRate) {
  const std::size_t count = sampleCountOf(seconds, sampleRate);
  Samples out(count);
  if (count == 0) return out;
  // A whole number of periods over exactly `count` samples: sample `count` would equal sample 0.
  const double periods =
      std::max(1.0, std::round(fundamentalHz * static_cast<double>(count) / static_cast<double>(sampleRate)));
  for (std::size_t i = 0; i < count; ++i)
    out[i] = partials(harmonics, kTwoPi * periods * static_cast<double>(i) / static_cast<double>(count));
  return out;
}

Samples glidingTone(float startHz, float endHz, const Harmonics& harmonics, float seconds,
                    int sampleRate) {
  const std::size_t count = sampleCountOf(seconds, sampleRate);
  Samples out(count);
  const double ratio = static_cast<double>(std::max(endHz, 1.0f)) / std::max(startHz, 1.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = partials(harmonics, phase);
    const double progress = static_cast<double>(i) / static_cast<double>(count);
    phase += kTwoPi * std::max(startHz, 1.0f) * std::pow(ratio, progress) / sampleRate;
  }
  return out;
}

Samples whiteNoise(float seconds, int sampleRate, std::uint64_t seed) {
  Random random(seed);
  Samples out(sampleCountOf(seconds, sampleRate));
  for (float& s : out) s = random.range(-1.0f, 1.0f);
  return out;
}

void lowPass(Samples& samples, float cutoffHz, int sampleRate) {
  if (samples.empty()) return;
  // The share of the gap to the input closed per sample: 1000 Hz at 44100 Hz gives about 0.13, and
  // a higher cutoff brings it nearer 1.
  const float a = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate));
  // The first pass only settles the filter, so that the output's first sample follows on from
  // its last as if the buffer had been playing round already.
  float y = 0.0f;
  for (float x : samples) y += a * (x - y);
  for (float& x : samples) {
    y += a * (x - y);
    x = y;
  }
}

void amplitudeModulate(Samples& samples, float frequencyHz, float depth, int sampleRate) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double wave = 0.5 + 0.5 * std::sin(kTwoPi * frequencyHz * static_cast<double>(i) / sampleRate);
    // The gain swings between 1 - depth and 1, so depth 0.4 gives 0.6 to 1.
    samples[i] *= static_cast<float>(1.0 - depth + depth * wave);
  }
}

void fade(Samples& samples, float attackSeconds, float releaseSeconds, int sampleRate) {
  // Limited to the buffer's size; where attack and release overlap, both gains apply.
  const std::size_t attack = std::min(sampleCountOf(attackSeconds, sampleRate), samples.size());
  const std::size_t release = std::min(sampleCountOf(releaseSeconds, sampleRate), samples.size());
  for (std::size_t i = 0; i < attack; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(attack);
  for (std::size_t i = 0; i < release; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(release);
}

void decay(Samples& samples, float seconds, int sampleRate) {
  // `seconds` is the time to fall to 1/e, about 37%. Its floor avoids dividing by zero.
  const double perSample = std::exp(-1.0 / (std::max(seconds, 1e-4f) * sampleRate));
  double gain = 1.0;
  for (float& s : samples) {
    s *= static_cast<float>(gain);
    gain *= perSample;
  }
}

void crossfadeLoop(Samples& samples, std::size_t overlap) {
  // Head and tail must not overlap. With 1000 samples and an overlap of 200, 800 are kept and
  // sample 0 takes the old sample 800, which followed 799.
  if (overlap == 0 || samples.size() < 2 * overlap) return;
  const std::size_t kept = samples.size() - overlap;
  // The head fades in while the tail (which came right before the cut) fades out, so the last
  // kept sample runs straight on into what the head now starts with.
  for (std::size_t i = 0; i < overlap; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(overlap);
    samples[i] = samples[i] * w + samples[kept + i] * (1.0f - w);
  }
  samples.resize(kept);
}

void mixInto(Samples& samples, const Samples& other, float atSeconds, float gain, int sampleRate) {
  const std::size_t start = sampleCountOf(atSeconds, sampleRate);
  if (samples.size() < start + other.size()) samples.resize(start + other.size(), 0.0f);
  for (std::size_t i = 0; i < other.size(); ++i) samples[start + i] += other[i] * gain;
}

void normalize(Samples& samples, float peak) {
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::abs(s));
  // Silence has no peak to scale from and would divide by zero.
  if (largest <= 0.0f) return;
  for (float& s : samples) s *= peak / largest;
}

}  // namespace engine

/*
 * Measures recorded samples and prepares the OpenAL Soft setup that records them. Level is a plain
 * root mean square, and the strength of a single frequency comes from a windowed Goertzel filter,
 * which the pitch search runs repeatedly over a band. The splitting into segments uses the same
 * level measure on 10 ms blocks.
 */
#include "tests/engine/audio/WaveAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>

float rms(const float* begin, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = 0; i < count; ++i) sum += static_cast<double>(begin[i]) * begin[i];
  return count ? static_cast<float>(std::sqrt(sum / static_cast<double>(count))) : 0.0f;
}

float rms(const std::vector<float>& samples) { return rms(samples.data(), samples.size()); }

// The buffer needs three samples or more: the window is 0 at both ends, so a shorter one has no
// weight to divide by.
float amplitudeAt(const std::vector<float>& s, float hz, int rate) {
  const double w = 2.0 * std::numbers::pi * hz / rate;
  const double coeff = 2.0 * std::cos(w);
  double s1 = 0.0, s2 = 0.0, windowSum = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / (s.size() - 1));
    windowSum += hann;
    const double s0 = s[i] * hann + coeff * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
  // A sinusoid of amplitude A yields a magnitude of about A * windowSum / 2, which this undoes.
  // Rounding can push a power near zero below it, hence the max before the root.
  return static_cast<float>(2.0 * std::sqrt(std::max(power, 0.0)) / windowSum);
}

float loudestNear(const std::vector<float>& s, float hz, int rate) {
  float best = hz, bestAmplitude = -1.0f;
  for (float f = hz * 0.85f; f <= hz * 1.15f; f += hz * 0.001f)
    if (const float a = amplitudeAt(s, f, rate); a > bestAmplitude) {
      bestAmplitude = a;
      best = f;
    }
  return best;
}

std::vector<std::vector<float>> soundingSegments(const std::vector<float>& s, int rate) {
  const std::size_t block = static_cast<std::size_t>(rate / 100);
  constexpr std::size_t kTrim = 4, kShortest = 10;
  std::vector<bool> loud;
  for (std::size_t at = 0; at + block <= s.size(); at += block) loud.push_back(rms(s.data() + at, block) > 1e-3f);
  // A closing quiet block ends a sound that lasts up to the end of the recording.
  loud.push_back(false);
  std::vector<std::vector<float>> segments;
  std::size_t start = 0;
  for (std::size_t i = 0; i < loud.size(); ++i) {
    if (loud[i] && (i == 0 || !loud[i - 1])) start = i;
    // At 44100 Hz a block is 441 samples. Loud blocks 5 to 29 end at i = 30 and give samples 3969
    // up to 11466. kShortest must stay above 2 * kTrim, or the trimmed range could be empty or
    // reversed.
    if (!loud[i] && i > 0 && loud[i - 1] && i - start >= kShortest)
      segments.emplace_back(s.begin() + static_cast<long>((start + kTrim) * block),
                            s.begin() + static_cast<long>((i - kTrim) * block));
  }
  return segments;
}

void useWaveBackend(const char* configPath, const char* wavPath, int rate) {
  std::ofstream(configPath) << "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\nfrequency = " << rate
                            << "\n[wave]\nfile = " << wavPath << "\n";
  setenv("ALSOFT_CONF", configPath, 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
}

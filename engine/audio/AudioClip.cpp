#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"

namespace engine {
namespace {

// Devices take the samples as they are; a NaN or an overshoot would reach the speakers.
void clampAll(std::vector<float>& samples) {
  for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : m_name(std::move(name)), m_sampleRate(std::max(1, sampleRate)), m_sampleCount(samples.size()),
      m_samples(std::move(samples)) {
  clampAll(m_samples);
  std::call_once(m_made, [] {});
}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Maker make)
    : m_name(std::move(name)), m_sampleRate(std::max(1, sampleRate)), m_sampleCount(sampleCount),
      m_make(std::move(make)) {}

const std::vector<float>& AudioClip::samples() const {
  std::call_once(m_made, [this] {
    m_samples = m_make ? m_make() : std::vector<float>{};
    m_make = nullptr;
    PROPSTORM_ASSERT(m_samples.size() == m_sampleCount, "a clip's maker made another length than it stated");
    m_samples.resize(m_sampleCount, 0.0f);
    clampAll(m_samples);
  });
  return m_samples;
}

}  // namespace engine

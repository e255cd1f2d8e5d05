#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : m_name(std::move(name)), m_sampleRate(std::max(1, sampleRate)), m_samples(std::move(samples)) {
  // Devices take the samples as they are; a NaN or an overshoot would reach the speakers.
  for (float& s : m_samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

}  // namespace engine

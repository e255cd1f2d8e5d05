#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A mono sound held in memory: float samples in [-1, 1] at one sample rate, with the name scene
/// files use for it. Clips never change once made and are shared between sources.
class AudioClip {
public:
  /// A sample rate below 1 Hz is taken as 1 Hz; samples outside [-1, 1] are clamped.
  AudioClip(std::string name, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return m_name; }
  /// Samples per second (Hz).
  int sampleRate() const { return m_sampleRate; }
  const std::vector<float>& samples() const { return m_samples; }
  std::size_t sampleCount() const { return m_samples.size(); }
  /// Duration at pitch 1, in seconds.
  float length() const { return static_cast<float>(m_samples.size()) / static_cast<float>(m_sampleRate); }

private:
  std::string m_name;
  int m_sampleRate;
  std::vector<float> m_samples;
};

/// Clips are shared: a source, a playing voice and a device buffer each keep the clip alive.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

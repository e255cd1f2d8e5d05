#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// A mono sound held in memory: float samples in [-1, 1] at one sample rate, with the name scene
/// files use for it. Clips never change once made and are shared between sources.
class AudioClip {
public:
  /// Makes the samples a clip plays; what it returns is taken as exactly the clip's sample count.
  using Maker = std::function<std::vector<float>()>;

  /// A sample rate below 1 Hz is taken as 1 Hz; samples outside [-1, 1] are clamped.
  AudioClip(std::string name, int sampleRate, std::vector<float> samples);
  /// A clip whose length is known now and whose samples are made by `make` the first time they
  /// are asked for, which only a device that plays sound does: a run with the null device never
  /// makes them. A maker that returns another count is cut or padded with silence to it.
  AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Maker make);

  const std::string& name() const { return m_name; }
  /// Samples per second (Hz).
  int sampleRate() const { return m_sampleRate; }
  /// The samples, made now if they were not yet.
  const std::vector<float>& samples() const;
  std::size_t sampleCount() const { return m_sampleCount; }
  /// Duration at pitch 1, in seconds.
  float length() const { return static_cast<float>(m_sampleCount) / static_cast<float>(m_sampleRate); }

private:
  std::string m_name;
  int m_sampleRate;
  std::size_t m_sampleCount;
  mutable Maker m_make;  // empty once the samples are made
  mutable std::once_flag m_made;
  mutable std::vector<float> m_samples;
};

/// Clips are shared: a source, a playing voice and a device buffer each keep the clip alive.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

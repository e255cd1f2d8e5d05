#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace engine {

namespace {

std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

}  // namespace

AudioClipPtr readWavFile(const std::filesystem::path& file, std::string name, Log& log) {
  std::ifstream in(file, std::ios::binary);
  // Read straight from the file's buffer in large blocks, not a byte at a time: the game reads
  // dozens of clips as it starts.
  std::vector<unsigned char> bytes;
  constexpr std::streamsize kBlock = 1 << 16;
  for (std::streamsize got = kBlock; got == kBlock;) {
    const std::size_t had = bytes.size();
    bytes.resize(had + std::size_t(kBlock));
    got = std::max<std::streamsize>(in.rdbuf()->sgetn(reinterpret_cast<char*>(bytes.data() + had), kBlock), 0);
    bytes.resize(had + std::size_t(got));
  }
  auto fail = [&](const char* why) {
    log.error(file.string() + ": " + why);
    return AudioClipPtr();
  };
  if (!in && bytes.empty()) return fail("cannot read the file");
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("not a wave file");
  int channels = 0, rate = 0, bits = 0;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  // Chunks follow one another, each padded to an even length.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::size_t size = le32(&bytes[at + 4]);
    const std::size_t body = at + 8;
    if (size > bytes.size() - body) {
      dataSize = std::memcmp(&bytes[at], "data", 4) == 0 ? bytes.size() - body : 0;  // a cut-off last chunk
      if (dataSize) data = &bytes[body];
      break;
    }
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
      // An extensible header names its sample format in the first two bytes of its sub-format.
      const unsigned format = le16(&bytes[body]) == 0xFFFE && size >= 26 ? le16(&bytes[body + 24]) : le16(&bytes[body]);
      if (format != 1) return fail("not PCM samples");
      channels = le16(&bytes[body + 2]);
      rate = static_cast<int>(le32(&bytes[body + 4]));
      bits = le16(&bytes[body + 14]);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      data = &bytes[body];
      dataSize = size;
    }
    at = body + size + (size & 1u);
  }
  if (bits != 16 || channels < 1 || rate <= 0) return fail("not 16-bit samples with a rate and channels");
  if (!data) return fail("no samples");
  // The header is checked now, so a faulty file is named as the game starts; the samples are
  // converted only when a device first plays the clip, which a run without sound never does.
  const std::size_t frames = dataSize / (2u * std::size_t(channels));
  const std::size_t first = std::size_t(data - bytes.data());
  auto held = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
  return std::make_shared<const AudioClip>(std::move(name), rate, frames, [held, first, frames, channels] {
    const unsigned char* samplesAt = held->data() + first;
    std::vector<float> samples(frames);
    for (std::size_t f = 0; f < frames; ++f) {
      float sum = 0.0f;
      for (int c = 0; c < channels; ++c)
        sum += float(std::int16_t(le16(samplesAt + 2 * (f * std::size_t(channels) + std::size_t(c))))) / 32768.0f;
      samples[f] = sum / float(channels);
    }
    return samples;
  });
}

}  // namespace engine

/*
 * Reads a WAV file whole into memory and walks its chunks until it meets the sample data. The
 * format chunk has to come before the data chunk, since its fields decide how the samples are
 * decoded. Each frame then becomes one mono sample, the mean of its channels.
 */
#include "tests/engine/audio/WaveFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Little-endian, so the last byte is taken first: 34 12 reads as 0x1234. At most 4 bytes fit the
// result.
std::uint32_t le(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

WaveFile readWave(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WaveFile wave;
  // A file that can't be opened reads as 0 bytes and ends here too.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file (" + std::to_string(bytes.size()) + " bytes)";
    return wave;
  }
  unsigned format = 0, bits = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + at;
    std::size_t size = le(chunk + 4, 4);
    const std::size_t body = at + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
      format = le(bytes.data() + body, 2);
      wave.channels = static_cast<int>(le(bytes.data() + body + 2, 2));
      wave.sampleRate = static_cast<int>(le(bytes.data() + body + 4, 4));
      bits = le(bytes.data() + body + 14, 2);
      // Extensible headers keep the real format code in the first two bytes of the subformat
      // field, 24 bytes into the chunk.
      if (format == 0xFFFE && body + 26 <= bytes.size()) format = le(bytes.data() + body + 24, 2);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (size == 0 || body + size > bytes.size()) size = bytes.size() - body;
      const bool pcm16 = format == 1 && bits == 16, pcm32 = format == 1 && bits == 32, float32 = format == 3 && bits == 32;
      // Data met before any format chunk still has 0 channels and is turned down here, before the
      // division by the channel count.
      if (wave.channels < 1 || !(pcm16 || pcm32 || float32)) {
        error = "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits) + " bits";
        return wave;
      }
      const std::size_t width = bits / 8, frame = width * static_cast<std::size_t>(wave.channels);
      for (std::size_t f = body; f + frame <= body + size; f += frame) {
        float sum = 0.0f;
        for (int c = 0; c < wave.channels; ++c) {
          const std::uint32_t raw = le(bytes.data() + f + c * width, static_cast<int>(width));
          // The narrowing cast brings back the sign: 0xC000 becomes -16384, which is -0.5.
          if (pcm16) sum += static_cast<float>(static_cast<std::int16_t>(raw)) / 32768.0f;
          else if (pcm32) sum += static_cast<float>(static_cast<std::int32_t>(raw)) / 2147483648.0f;
          else {
            float v;
            std::memcpy(&v, &raw, sizeof v);
            sum += v;
          }
        }
        wave.samples.push_back(sum / static_cast<float>(wave.channels));
      }
      return wave;
    }
    // Chunks are padded to an even length, so a body of 5 bytes is followed by the next header
    // after 6.
    at = body + size + (size & 1);
  }
  error = "no data chunk";
  return wave;
}

#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A recorded WAV file, its channels averaged into one.
struct WaveFile {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;
};

// Reads 16- or 32-bit integer PCM or 32-bit float WAV files (plain or extensible headers). A data
// chunk whose size was never filled in is read to the end of the file. On failure, returns a file
// with no samples and says why in `error`.
WaveFile readWave(const std::filesystem::path& path, std::string& error);

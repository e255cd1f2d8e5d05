#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

/// An RGBA picture, 8 bits a channel, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  /// Pixel (x, y) from the top-left as colours in 0..1.
  glm::vec4 at(int x, int y) const;
  /// Mean colour (0..1) of the rectangle from (x, y), width w, height h, clipped to the image.
  glm::vec4 mean(int x, int y, int w, int h) const;
  /// Variance of the brightness (0..1 scale) over the rectangle, clipped to the image.
  float brightnessVariance(int x, int y, int w, int h) const;
};

/// Writes a PNG; on failure returns false and says why in `error`.
bool writePng(const Image& image, const std::filesystem::path& file, std::string& error);
/// Reads a PNG or other image stb_image knows; an empty image (and `error`) when it can't.
Image readImage(const std::filesystem::path& file, std::string& error);

}  // namespace engine

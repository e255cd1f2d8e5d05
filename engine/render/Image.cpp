/*
 * Reads and writes RGBA pictures through stb and measures colour and brightness over rectangles.
 * Both measurements clip their rectangle first and then fetch pixels one by one, so a rectangle
 * may hang over the edge or miss the picture entirely.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

namespace {

struct Clipped {
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// On a 100 by 50 image, x = -5, y = 10, w = 20, h = 100 becomes columns 0 to 14 and rows 10 to 49;
// x1 and y1 are exclusive.
Clipped clip(const Image& image, int x, int y, int w, int h) {
  return {std::max(x, 0), std::max(y, 0), std::min(x + w, image.width), std::min(y + h, image.height)};
}

float brightness(const glm::vec4& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace

// No range check here: x and y must lie inside the image.
glm::vec4 Image::at(int x, int y) const {
  const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
  return glm::vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

glm::vec4 Image::mean(int x, int y, int w, int h) const {
  const Clipped r = clip(*this, x, y, w, h);
  if (r.empty()) return glm::vec4(0.0f);
  glm::dvec4 sum(0.0);
  for (int py = r.y0; py < r.y1; ++py)
    for (int px = r.x0; px < r.x1; ++px) sum += glm::dvec4(at(px, py));
  return glm::vec4(sum / double((r.x1 - r.x0) * (r.y1 - r.y0)));
}

float Image::brightnessVariance(int x, int y, int w, int h) const {
  const Clipped r = clip(*this, x, y, w, h);
  if (r.empty()) return 0.0f;
  double sum = 0.0, squares = 0.0;
  for (int py = r.y0; py < r.y1; ++py)
    for (int px = r.x0; px < r.x1; ++px) {
      const double b = brightness(at(px, py));
      sum += b;
      squares += b * b;
    }
  const double n = double((r.x1 - r.x0) * (r.y1 - r.y0));
  // Mean of the squares minus square of the mean: half black, half white gives 0.5 - 0.25 = 0.25.
  // Rounding can push an even area just below zero, hence the max.
  return float(std::max(0.0, squares / n - (sum / n) * (sum / n)));
}

bool writePng(const Image& image, const std::filesystem::path& file, std::string& error) {
  if (image.width <= 0 || image.height <= 0) {
    error = "the picture is empty";
    return false;
  }
  if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = "can't write " + file.string();
    return false;
  }
  return true;
}

Image readImage(const std::filesystem::path& file, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels makes stb expand every format to RGBA, whatever count the file itself
  // reports in channels.
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    error = "can't read image " + file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return {};
  }
  Image image{w, h, std::vector<std::uint8_t>(pixels, pixels + std::size_t(w) * std::size_t(h) * 4)};
  stbi_image_free(pixels);
  return image;
}

}  // namespace engine

#include "world/Noise.h"

#include <cmath>

namespace world {

std::uint32_t latticeHash(int x, int z, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(z) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

namespace {

float latticeValue(int x, int z, std::uint32_t seed) { return float(latticeHash(x, z, seed) >> 8) / 16777215.0f; }

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// std::floor without a library call: a terrain takes hundreds of thousands of noise samples.
// Exact wherever a float still has a fraction (below 2^23); larger values go to std::floor.
float floorOf(float v) {
  if (!(std::abs(v) < 8388608.0f)) return std::floor(v);
  const float t = float(int(v));
  return t > v ? t - 1.0f : t;
}

}  // namespace

float valueNoise(glm::vec2 p, std::uint32_t seed) {
  const float fx = floorOf(p.x), fz = floorOf(p.y);
  const int x = int(fx), z = int(fz);
  const float tx = smooth(p.x - fx), tz = smooth(p.y - fz);
  const float a = latticeValue(x, z, seed), b = latticeValue(x + 1, z, seed);
  const float c = latticeValue(x, z + 1, seed), d = latticeValue(x + 1, z + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

float fractalNoise(glm::vec2 p, std::uint32_t seed, int octaves) {
  float sum = 0.0f, weight = 0.0f, amplitude = 1.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += amplitude * valueNoise(p, seed + std::uint32_t(o) * 7919u);
    weight += amplitude;
    amplitude *= 0.5f;
    p *= 2.0f;
  }
  return weight > 0.0f ? sum / weight : 0.0f;
}

}  // namespace world

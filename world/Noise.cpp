#include "world/Noise.h"

#include <cmath>

namespace world {

std::uint32_t latticeHash(int x, int z, std::uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so negative coordinates are fine.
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

// The top 24 bits fit a float exactly; dividing by 2^24 − 1 gives 0 to 1 inclusive.
float latticeValue(int x, int z, std::uint32_t seed) { return float(latticeHash(x, z, seed) >> 8) / 16777215.0f; }

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// std::floor without a library call: a terrain takes hundreds of thousands of noise samples.
// Exact wherever a float still has a fraction (below 2^23); larger values go to std::floor.
float floorOf(float v) {
  if (!(std::abs(v) < 8388608.0f)) return std::floor(v);
  const float t = float(int(v));
  return t > v ? t - 1.0f : t;
}

// Value noise at `p`, taking the corner values from `cell` where it is the same cell or the one
// before it along x, and the blend across z where p.y is the last sample's, and leaving this
// sample's values there. Always inlined: the call alone was a tenth of a height field's work.
[[gnu::always_inline]] inline float valueNoise(glm::vec2 p, std::uint32_t seed, FractalNoise::Cell& cell) {
  if (!cell.known || cell.y != p.y) {
    const float fz = floorOf(p.y);
    cell.y = p.y, cell.tz = smooth(p.y - fz), cell.rowZ = int(fz);
  }
  const float fx = floorOf(p.x);
  const int x = int(fx), z = cell.rowZ;
  if (!cell.known || cell.z != z || (cell.x != x && cell.x + 1 != x)) {
    cell.a = latticeValue(x, z, seed), cell.b = latticeValue(x + 1, z, seed);
    cell.c = latticeValue(x, z + 1, seed), cell.d = latticeValue(x + 1, z + 1, seed);
  } else if (cell.x != x) {
    cell.a = cell.b, cell.c = cell.d;
    cell.b = latticeValue(x + 1, z, seed), cell.d = latticeValue(x + 1, z + 1, seed);
  }
  cell.x = x, cell.z = z, cell.known = true;
  const float tx = smooth(p.x - fx), tz = cell.tz;
  const float a = cell.a, b = cell.b, c = cell.c, d = cell.d;
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

}  // namespace

float valueNoise(glm::vec2 p, std::uint32_t seed) {
  FractalNoise::Cell cell;
  return valueNoise(p, seed, cell);
}

float fractalNoise(glm::vec2 p, std::uint32_t seed, int octaves) { return FractalNoise(seed, octaves).at(p); }

FractalNoise::FractalNoise(std::uint32_t seed, int octaves)
    : m_seed(seed), m_octaves(std::size_t(octaves > 0 ? octaves : 0)) {}

float FractalNoise::at(glm::vec2 p) {
  float sum = 0.0f, weight = 0.0f, amplitude = 1.0f;
  for (std::size_t o = 0; o < m_octaves.size(); ++o) {
    sum += amplitude * valueNoise(p, m_seed + std::uint32_t(o) * 7919u, m_octaves[o]);
    weight += amplitude;
    amplitude *= 0.5f;
    p *= 2.0f;
  }
  return weight > 0.0f ? sum / weight : 0.0f;
}

}  // namespace world

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
  std::uint64_t s = seed;
  const std::uint64_t a = splitmix64(s);
  const std::uint64_t b = splitmix64(s);
  m_state = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
             static_cast<std::uint32_t>(b >> 32)};
}

std::uint32_t Random::next() {
  const std::uint32_t result = rotl(m_state[1] * 5, 7) * 9;
  const std::uint32_t t = m_state[1] << 9;
  m_state[2] ^= m_state[0];
  m_state[3] ^= m_state[1];
  m_state[1] ^= m_state[2];
  m_state[0] ^= m_state[3];
  m_state[2] ^= t;
  m_state[3] = rotl(m_state[3], 11);
  return result;
}

std::uint32_t Random::below(std::uint32_t bound) {
  // Lemire's multiply-and-reject: unbiased without a division on the common path.
  std::uint64_t m = static_cast<std::uint64_t>(next()) * bound;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < bound) {
    const std::uint32_t threshold = -bound % bound;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(next()) * bound;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

int Random::range(int a, int b) {
  if (a == b) return a;
  // Sum in 64 bits: a draw from a range wider than INT_MAX does not fit an int until it is added.
  if (b < a)
    return static_cast<int>(std::int64_t{b} + 1 + below(static_cast<std::uint32_t>(std::int64_t{a} - b)));
  return static_cast<int>(std::int64_t{a} + below(static_cast<std::uint32_t>(std::int64_t{b} - a)));
}

float Random::value() {
  // 2^24 + 1 equally likely steps so that both 0 and 1 can come out.
  return static_cast<float>(below((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::range(float a, float b) {
  // a + (b - a) can round a step past b; the draw must stay within both bounds.
  const float v = a + (b - a) * value();
  return a < b ? std::clamp(v, a, b) : std::clamp(v, b, a);
}

glm::vec3 Random::insideUnitSphere() {
  for (;;) {
    const glm::vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    const glm::vec2 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// A seedable random source (xoshiro128**). The same seed gives the same draws on every machine.
class Random {
public:
  explicit Random(std::uint64_t seed = 0) { reseed(seed); }
  void reseed(std::uint64_t seed);

  /// A whole number from a to b - 1 (b excluded). Returns a when b == a; when b < a, a number from
  /// b + 1 to a.
  int range(int a, int b);
  /// A float between a and b, both included (either order).
  float range(float a, float b);
  /// A float in [0, 1], both included.
  float value();
  /// A point inside the sphere of radius 1 (uniform in volume).
  glm::vec3 insideUnitSphere();
  /// A point inside the circle of radius 1 (uniform in area).
  glm::vec2 insideUnitCircle();

  /// The generator's state, for determinism checks.
  const std::array<std::uint32_t, 4>& state() const { return m_state; }

private:
  std::uint32_t next();
  std::uint32_t below(std::uint32_t bound);

  std::array<std::uint32_t, 4> m_state{};
};

}  // namespace engine

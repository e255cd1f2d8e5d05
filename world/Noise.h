#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace world {

/// A well-mixed 32-bit hash of a lattice point and a seed (the same on every machine).
std::uint32_t latticeHash(int x, int z, std::uint32_t seed);

/// Smooth value noise in [0, 1] at `p` (one lattice cell per unit).
float valueNoise(glm::vec2 p, std::uint32_t seed);

/// Value noise summed over `octaves` (each twice as fine and half as strong), in [0, 1].
float fractalNoise(glm::vec2 p, std::uint32_t seed, int octaves);

}  // namespace world

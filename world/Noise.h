#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace world {

/// A well-mixed 32-bit hash of a lattice point and a seed (the same on every machine).
std::uint32_t latticeHash(int x, int z, std::uint32_t seed);

/// Smooth value noise in [0, 1] at `p` (one lattice cell per unit).
float valueNoise(glm::vec2 p, std::uint32_t seed);

/// Value noise summed over `octaves` (each twice as fine and half as strong), in [0, 1].
float fractalNoise(glm::vec2 p, std::uint32_t seed, int octaves);

/// fractalNoise of one seed and octave count, sampled many times. Each octave remembers its last
/// sample, so samples taken one after another along a row (a height field's samples are finer
/// than most octaves' cells) reuse the cell's corner values, or the two they share with the cell
/// before, instead of hashing them again, and the row's blend across z. The values are exactly
/// fractalNoise's.
class FractalNoise {
public:
  FractalNoise(std::uint32_t seed, int octaves);
  float at(glm::vec2 p);

  // One octave's last sample: its lattice cell, the values at the cell's four corners, and its
  // coordinate along z with the lattice row and the blend across z that follow from it.
  struct Cell {
    int x = 0, z = 0;
    bool known = false;
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    float y = 0.0f, tz = 0.0f;
    int rowZ = 0;
  };

private:
  std::uint32_t m_seed;
  std::vector<Cell> m_octaves;
};

}  // namespace world

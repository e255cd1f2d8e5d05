#include "world/TerrainShape.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "world/Noise.h"

namespace world {

namespace {

// Threads a height field is sampled on at most: beyond this the threads' start costs more than
// their share of a location's field.
constexpr int kMostBands = 4;

// Edges may be given in falling order: both differences turn negative and the result runs from 1
// down to 0 as x grows. Equal edges become a hard step instead of a division by zero.
float smoothstep(float edge0, float edge1, float x) {
  if (edge0 == edge1) return x < edge0 ? 0.0f : 1.0f;
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// The noise of a shape's hills and of its mountains' ridges.
struct TerrainNoise {
  explicit TerrainNoise(const TerrainShape& s) : hills(s.seed, 4), ridges(s.seed + 101u, 3) {}
  FractalNoise hills, ridges;
};

float heightAtPoint(const TerrainShape& s, TerrainNoise& noise, glm::vec2 p) {
  const float r = glm::distance(p, s.basinCenter);
  // Inside the basin every sample is exactly basinHeight, so the flying area is truly flat; the
  // noise there would be multiplied by zero, so it is not worked out.
  const float rise = smoothstep(s.basinRadius, s.basinRadius + s.basinBlend, r);
  float h = s.basinHeight;
  if (rise > 0.0f) {
    const float wavelength = std::max(s.hillWavelength, 1.0f);
    const float hills = s.hillHeight * noise.hills.at(p / wavelength);
    // Mountains grow towards the edge so that the horizon is closed all round the basin.
    const float half = 0.5f * std::min(s.extent.x, s.extent.y);
    const float edge = smoothstep(s.basinRadius + s.basinBlend, half, r);
    const float ridges = edge > 0.0f ? 0.55f + 0.45f * noise.ridges.at(p / (wavelength * 1.7f)) : 0.0f;
    const float mountains = s.mountainHeight * edge * edge * ridges;
    h += rise * (hills + mountains);
  }
  if (s.lakeRadius > 0.0f) {
    const float d = glm::distance(p, s.lakeCenter);
    h -= s.lakeDepth * smoothstep(s.lakeRadius, s.lakeRadius * 0.35f, d);
  }
  return h;
}

}  // namespace

engine::HeightField buildHeightField(const TerrainShape& shape) {
  engine::HeightField field;
  field.columns = field.rows = std::max(shape.resolution, 2);
  field.heights.resize(std::size_t(field.columns) * std::size_t(field.rows));
  const glm::vec2 cell = shape.extent / float(field.columns - 1);
  // Every sample depends on its point alone, so bands of rows are sampled on threads of their
  // own (each with its own noise) and the field is the same for any number of bands.
  const auto sampleRows = [&](int first, int end) {
    TerrainNoise noise(shape);
    for (int k = first; k < end; ++k)
      for (int i = 0; i < field.columns; ++i) {
        const glm::vec2 p = -0.5f * shape.extent + glm::vec2(float(i), float(k)) * cell;
        field.heights[std::size_t(k) * std::size_t(field.columns) + std::size_t(i)] = heightAtPoint(shape, noise, p);
      }
  };
  const int bands = std::clamp(int(std::thread::hardware_concurrency()), 1, std::min(kMostBands, field.rows));
  std::vector<std::thread> workers;
  int sampled = 0;
  for (int band = 1; band < bands; ++band) {
    const int first = field.rows * (band - 1) / bands, end = field.rows * band / bands;
    try {
      workers.emplace_back(sampleRows, first, end);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: this one samples the rest
    }
    sampled = end;
  }
  sampleRows(sampled, field.rows);
  for (std::thread& t : workers) t.join();
  float highest = shape.basinHeight;
  for (const float h : field.heights) highest = std::max(highest, h);
  field.size = {shape.extent.x, highest, shape.extent.y};
  return field;
}

void paintTerrain(engine::Mesh& mesh, const engine::HeightField& field, float shoreHeight, std::uint32_t seed,
                  const TerrainPalette& palette) {
  mesh.colors.resize(mesh.positions.size());
  const float top = std::max(field.size.y, 1.0f);
  FractalNoise patchNoise(seed + 17u, 2);
  for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
    const glm::vec3 p = mesh.positions[v];
    const float slope = glm::degrees(std::acos(std::clamp(field.normalAt(p.x, p.z).y, -1.0f, 1.0f)));
    const float patches = patchNoise.at(glm::vec2(p.x, p.z) / 45.0f);
    glm::vec3 c = glm::mix(glm::vec3(palette.grass), glm::vec3(palette.meadow), smoothstep(0.35f, 0.7f, patches));
    c = glm::mix(c, glm::vec3(palette.dirt), smoothstep(14.0f, 26.0f, slope));
    c = glm::mix(c, glm::vec3(palette.rock), std::max(smoothstep(28.0f, 40.0f, slope), smoothstep(0.55f, 0.85f, p.y / top)));
    c = glm::mix(glm::vec3(palette.sand), c, smoothstep(shoreHeight + 0.5f, shoreHeight + 1.0f, p.y));
    // A small shade per sample gives the flat-shaded facets some grain.
    const std::uint32_t h = latticeHash(int(std::lround(p.x * 4.0f)), int(std::lround(p.z * 4.0f)), seed);
    const float shade = 0.94f + 0.12f * float(h >> 8) / 16777215.0f;
    mesh.colors[v] = glm::vec4(glm::clamp(c * shade, 0.0f, 1.0f), 1.0f);
  }
}

}  // namespace world

/*
 * Reads heights and normals off the sample grid. Both queries go through heightAt, which finds the
 * cell with locate and interpolates in one of its two triangles; normalAt derives slopes from four
 * such heights.
 */
#include "engine/core/HeightField.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {

struct Cell {
  int i, k;
  float fx, fz;  // position inside the cell, 0..1
};

// Needs at least two columns and rows, which heightAt checks first. The far edge belongs to the
// last cell: with 3 columns over 10 m, x = 10 gives gx = 2, i = 1 and fx = 1, so i + 1 stays
// inside the grid.
Cell locate(const HeightField& field, float x, float z) {
  const float cellX = field.size.x / float(field.columns - 1);
  const float cellZ = field.size.z / float(field.rows - 1);
  const float gx = std::clamp(x / cellX, 0.0f, float(field.columns - 1));
  const float gz = std::clamp(z / cellZ, 0.0f, float(field.rows - 1));
  const int i = std::min(int(gx), field.columns - 2);
  const int k = std::min(int(gz), field.rows - 2);
  return {i, k, gx - float(i), gz - float(k)};
}

}  // namespace

float HeightField::heightAt(float x, float z) const {
  if (columns < 2 || rows < 2) return heights.empty() ? 0.0f : heights.front();
  const Cell c = locate(*this, x, z);
  const auto h = [&](int i, int k) { return heights[std::size_t(k) * std::size_t(columns) + std::size_t(i)]; };
  // Each cell is split along its (0,0)-(1,1) diagonal, the same split the collider and mesh use.
  const float h00 = h(c.i, c.k), h11 = h(c.i + 1, c.k + 1);
  if (c.fx >= c.fz) {
    const float h10 = h(c.i + 1, c.k);
    return h00 + (h10 - h00) * c.fx + (h11 - h10) * c.fz;
  }
  const float h01 = h(c.i, c.k + 1);
  return h00 + (h11 - h01) * c.fx + (h01 - h00) * c.fz;
}

glm::vec3 HeightField::normalAt(float x, float z) const {
  if (columns < 2 || rows < 2) return {0.0f, 1.0f, 0.0f};
  // Half a cell to either side, so each height difference spans one cell width.
  const float dx = size.x / float(columns - 1) * 0.5f;
  const float dz = size.z / float(rows - 1) * 0.5f;
  const float sx = heightAt(x + dx, z) - heightAt(x - dx, z);
  const float sz = heightAt(x, z + dz) - heightAt(x, z - dz);
  return glm::normalize(glm::vec3(-sx / (2.0f * dx), 1.0f, -sz / (2.0f * dz)));
}

}  // namespace engine

#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/HeightField.h"
#include "engine/core/Mesh.h"

namespace world {

/// What a landscape looks like, in the landscape's local space with (0, 0) at the middle of the
/// field (metres): rolling hills that rise towards the edges, a flat basin to fly in and a lake
/// bed sunk into it. The same shape and seed give the same heights on every machine.
struct TerrainShape {
  std::uint32_t seed = 1;
  glm::vec2 extent{600.0f, 600.0f};  ///< size of the field in x and z, metres
  int resolution = 151;              ///< samples along each side (at least 2)
  float hillHeight = 14.0f;          ///< height of the rolling hills, metres
  float mountainHeight = 55.0f;      ///< extra height reached at the field's edge, metres
  float hillWavelength = 90.0f;      ///< typical distance between hill tops, metres
  glm::vec2 basinCenter{0.0f, 0.0f};
  float basinRadius = 90.0f;         ///< flat ground within this distance, metres
  float basinBlend = 40.0f;          ///< width of the slope from the basin up into the hills
  float basinHeight = 0.0f;          ///< height of the flat ground, metres
  glm::vec2 lakeCenter{-40.0f, 0.0f};
  float lakeRadius = 17.0f;          ///< radius of the lake bed, metres; 0 = no lake
  float lakeDepth = 2.5f;            ///< depth of the bed's middle below the basin, metres
};

/// The height field of `shape`, in the local space of HeightField (sample (0, 0) at the field's
/// corner −extent / 2); size.y is the highest sample.
engine::HeightField buildHeightField(const TerrainShape& shape);

/// The vertex colours of a landscape's ground.
struct TerrainPalette {
  glm::vec4 grass{0.33f, 0.52f, 0.22f, 1.0f};
  glm::vec4 meadow{0.47f, 0.60f, 0.27f, 1.0f};
  glm::vec4 dirt{0.50f, 0.40f, 0.27f, 1.0f};
  glm::vec4 rock{0.52f, 0.50f, 0.48f, 1.0f};
  glm::vec4 sand{0.80f, 0.73f, 0.52f, 1.0f};
};

/// Recolours a heightFieldMesh of `field` by height and slope: sand at and below `shoreHeight`
/// (metres, plus a metre of beach), grass and meadow on gentle ground, dirt on slopes, rock on
/// steep or high ground. A small seeded shade per vertex keeps large areas from looking flat.
void paintTerrain(engine::Mesh& mesh, const engine::HeightField& field, float shoreHeight, std::uint32_t seed,
                  const TerrainPalette& palette = {});

}  // namespace world

#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/HeightField.h"
#include "world/TerrainShape.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace world {

/// The ground of a location: builds a seeded height field once (hills, a flat basin, a lake bed)
/// and gives the same field to the object's MeshFilter (painted grass, dirt, rock and sand) and
/// to its TerrainCollider, adding either when the object has none. The object's origin is the
/// middle of the field; tag the object "terraines" so the drone knows the ground.
class Landscape : public engine::Behaviour {
public:
  int seed = 1;
  glm::vec2 extent{600.0f, 600.0f};  ///< metres in x and z
  int resolution = 151;              ///< samples along each side
  float hillHeight = 14.0f;          ///< metres
  float mountainHeight = 55.0f;      ///< metres added at the edge
  float hillWavelength = 90.0f;      ///< metres
  glm::vec2 basinCenter{0.0f, 0.0f};  ///< local x, z in metres
  float basinRadius = 90.0f;
  float basinBlend = 40.0f;
  float basinHeight = 0.0f;
  glm::vec2 lakeCenter{-40.0f, 0.0f};
  float lakeRadius = 17.0f;
  float lakeDepth = 2.5f;
  /// Ground colours: gentle ground mixes grass and meadow, slopes dirt, steep or high ground rock,
  /// the shore sand.
  glm::vec4 grassColor = TerrainPalette{}.grass, meadowColor = TerrainPalette{}.meadow;
  glm::vec4 dirtColor = TerrainPalette{}.dirt, rockColor = TerrainPalette{}.rock, sandColor = TerrainPalette{}.sand;

  static void describe(engine::ClassBuilder<Landscape>& builder);

  /// The settings as a terrain shape.
  TerrainShape shape() const;
  /// The height field (local to the field's corner, see fieldOffset), built on first use.
  const engine::HeightField& field();
  /// Where sample (0, 0) lies in the object's local space: (−extent.x / 2, 0, −extent.y / 2).
  glm::vec3 fieldOffset() const;
  /// World height of the ground below the world point (x, z), metres.
  float groundHeight(float x, float z);
  /// World-space upward normal of the ground below (x, z).
  glm::vec3 groundNormal(float x, float z);

protected:
  void onAwake() override;

private:
  glm::vec2 fieldPoint(float x, float z) const;

  std::shared_ptr<const engine::HeightField> m_field;  // shared with copies and the collider
};

}  // namespace world

#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Mesh.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace world {

/// How a low-poly house looks, in metres and [r, g, b, a] colours.
struct BuildingStyle {
  glm::vec3 size{10.0f, 6.0f, 8.0f};  ///< walls: width (x), height (y), depth (z)
  float roofHeight = 3.0f;            ///< ridge above the walls; 0 = flat roof
  int floors = 2;                     ///< rows of windows
  glm::vec4 wallColor{0.86f, 0.82f, 0.74f, 1.0f};
  glm::vec4 roofColor{0.62f, 0.25f, 0.20f, 1.0f};
  glm::vec4 windowColor{0.25f, 0.36f, 0.48f, 1.0f};
  glm::vec4 doorColor{0.40f, 0.27f, 0.18f, 1.0f};
};

/// A house standing on its origin, front facing −Z: walls, a gabled roof along x, windows on
/// every side and a door in front, as one mesh with vertex colours.
engine::Mesh buildingMesh(const BuildingStyle& style);

/// A low-poly building: puts buildingMesh into the object's MeshFilter and gives the object one
/// solid BoxCollider around its walls and roof, adding either when the object has none. Name
/// buildings "Build_..." so characters know them for buildings.
class Building : public engine::Behaviour {
public:
  glm::vec3 size{10.0f, 6.0f, 8.0f};  ///< metres
  float roofHeight = 3.0f;            ///< metres
  int floors = 2;
  glm::vec4 wallColor{0.86f, 0.82f, 0.74f, 1.0f};
  glm::vec4 roofColor{0.62f, 0.25f, 0.20f, 1.0f};
  glm::vec4 windowColor{0.25f, 0.36f, 0.48f, 1.0f};
  glm::vec4 doorColor{0.40f, 0.27f, 0.18f, 1.0f};

  static void describe(engine::ClassBuilder<Building>& builder);

  /// The settings as a style.
  BuildingStyle style() const;

protected:
  void onAwake() override;
};

}  // namespace world

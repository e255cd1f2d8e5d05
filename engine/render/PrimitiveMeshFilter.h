#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/MeshFilter.h"
#include "engine/render/Primitives.h"

namespace engine {

template <class T>
class ClassBuilder;

/// The MeshFilter of scene files: its mesh is a primitive shape with the settings it has when it
/// wakes, made when first asked for (current()), e.g.
/// {"class": "MeshFilter", "settings": {"shape": "Box", "size": [1, 2, 1]}}. With shape Custom
/// the mesh is whatever code sets. Copies share the mesh.
class PrimitiveMeshFilter : public MeshFilter {
public:
  PrimitiveShape shape = PrimitiveShape::Custom;
  /// Extent of the shape in metres (see Primitives.h).
  glm::vec3 size{1.0f, 1.0f, 1.0f};
  /// Sides around round shapes, cells of planes.
  int segments = 12;
  /// Vertex colour of the shape, [r, g, b, a] in 0..1.
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  /// Varies trees and rocks; the same seed gives the same shape.
  int seed = 0;

  static void describe(ClassBuilder<PrimitiveMeshFilter>& builder);

  /// Builds the mesh again from the settings (after changing them at run time).
  void rebuild();

protected:
  void onAwake() override;
};

}  // namespace engine

#include "engine/render/PrimitiveMeshFilter.h"

#include "engine/render/EnumCodecs.h"
#include "engine/scene/BehaviourRegistry.h"

namespace engine {

void PrimitiveMeshFilter::describe(ClassBuilder<PrimitiveMeshFilter>& b) {
  b.field("shape", &PrimitiveMeshFilter::shape)
      .field("size", &PrimitiveMeshFilter::size)
      .field("segments", &PrimitiveMeshFilter::segments, 3, 256)
      .field("color", &PrimitiveMeshFilter::color)
      .field("seed", &PrimitiveMeshFilter::seed);
}

void PrimitiveMeshFilter::onAwake() {
  // A copy shares its original's mesh; it only sets one up when it has none. The mesh is made
  // when it is first asked for (a picture, a mesh collider), so a run without a window makes only
  // the meshes its colliders need.
  if (hasMesh() || shape == PrimitiveShape::Custom) return;
  makeOnFirstUse([shape = shape, size = size, segments = segments, color = color, seed = seed] {
    return primitiveMesh(shape, size, segments, color, seed);
  });
}

void PrimitiveMeshFilter::rebuild() {
  if (shape == PrimitiveShape::Custom) return;
  mesh = std::make_shared<const Mesh>(primitiveMesh(shape, size, segments, color, seed));
}

}  // namespace engine

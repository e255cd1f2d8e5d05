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
  // A copy shares its original's built mesh; it only builds when it has none.
  if (!hasMesh()) rebuild();
}

void PrimitiveMeshFilter::rebuild() {
  if (shape == PrimitiveShape::Custom) return;
  mesh = std::make_shared<const Mesh>(primitiveMesh(shape, size, segments, color, seed));
}

}  // namespace engine

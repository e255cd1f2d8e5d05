#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Mesh.h"

namespace engine {

/// Holds the mesh of its object, for the renderer and for a mesh collider on the same object.
class MeshFilter : public Behaviour {
public:
  std::shared_ptr<const Mesh> mesh;
};

}  // namespace engine

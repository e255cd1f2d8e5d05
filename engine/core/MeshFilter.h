#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Mesh.h"

namespace engine {

/// Holds the mesh of its object, for the renderer and for a mesh collider on the same object.
/// A mesh that only a picture needs can be left to be made when it is first asked for
/// (makeOnFirstUse), so a run without a window never makes it.
class MeshFilter : public Behaviour {
public:
  /// Makes a mesh when it is first needed.
  using Maker = std::function<Mesh()>;

  /// The mesh set by code; one left to a maker is read through current().
  std::shared_ptr<const Mesh> mesh;

  /// Leaves the mesh to `make`, called once when current() is first asked. Copies of this filter
  /// share the maker and the one mesh it makes.
  void makeOnFirstUse(Maker make);
  /// The mesh: the one set, else the one left to a maker, made now if it was not made yet.
  std::shared_ptr<const Mesh> current() const;
  /// Whether there is a mesh, set or left to a maker.
  bool hasMesh() const { return mesh || m_deferred; }

private:
  struct Deferred;
  std::shared_ptr<Deferred> m_deferred;
};

}  // namespace engine

#include "engine/core/MeshFilter.h"

#include <mutex>

namespace engine {

struct MeshFilter::Deferred {
  Maker make;  // dropped once the mesh is made
  std::shared_ptr<const Mesh> made;
  std::once_flag once;
};

void MeshFilter::makeOnFirstUse(Maker make) {
  mesh.reset();
  m_deferred = std::make_shared<Deferred>();
  m_deferred->make = std::move(make);
}

std::shared_ptr<const Mesh> MeshFilter::current() const {
  if (mesh || !m_deferred) return mesh;
  Deferred& d = *m_deferred;
  std::call_once(d.once, [&d] {
    d.made = std::make_shared<const Mesh>(d.make());
    d.make = nullptr;
  });
  return d.made;
}

}  // namespace engine

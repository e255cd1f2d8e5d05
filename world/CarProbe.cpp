#include "world/CarProbe.h"

#include "engine/core/GameObject.h"

namespace world {

std::optional<engine::RaycastHit> probeLine(engine::Scene& scene, const engine::ObjectHandle& start,
                                            const engine::ObjectHandle& finish) {
  const engine::GameObject* from = start.get();
  const engine::GameObject* to = finish.get();
  if (!from || !to) return std::nullopt;
  return engine::linecast(scene, from->transform().position(), to->transform().position(),
                          engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
}

}  // namespace world

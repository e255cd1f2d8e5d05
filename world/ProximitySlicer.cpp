#include "world/ProximitySlicer.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace world {

void ProximitySlicer::UpdateCount() {
  pMaxCount = static_cast<int>(gameObject().children().size());
  pTempCount = 0;
}

void ProximitySlicer::onStart() {
  objTarget = engine::ObjectHandle(scene().find("Drone"));
  pMaxCount = static_cast<int>(gameObject().children().size());
  startSequence(passTimer());
}

engine::Sequence ProximitySlicer::passTimer() {
  for (;;) {
    ifSart = true;
    co_await engine::wait(passPause());
    afterPause();
  }
}

void ProximitySlicer::onFrame() {
  if (!ifSart) return;
  // The player's drone may be made after the scene starts (a race makes it once a track is
  // chosen): until it exists every pass looks for it and ends at once, switching nothing.
  if (!objTarget) objTarget = engine::ObjectHandle(scene().find("Drone"));
  const engine::GameObject* drone = objTarget.get();
  const auto& children = gameObject().children();
  const int count = std::min(pMaxCount, static_cast<int>(children.size()));
  if (!drone || count == 0) {
    ifSart = false;
    return;
  }
  MinDist = MinDist_1;
  if (pTempCount >= count) pTempCount = 0;
  engine::GameObject& child = *children[std::size_t(pTempCount)];
  examine(child, glm::distance(child.transform().position(), drone->transform().position()) <= float(MinDist_1));
  if (++pTempCount >= count) {
    pTempCount = 0;
    ifSart = false;
  }
}

}  // namespace world

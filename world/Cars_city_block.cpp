#include "world/Cars_city_block.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace world {

using B = Cars_city_block;

void B::describe(engine::ClassBuilder<B>& c) {
  c.field("objTarget", &B::objTarget).field("MinDist_1", &B::MinDist_1).field("MinDist_2", &B::MinDist_2);
  c.field("MinDist_3", &B::MinDist_3).field("MinDist", &B::MinDist);
}

int B::limitFor(std::string_view name, int previous) const {
  if (name == "Mens_1" || name == "Cars_1" || name == "Svetofor_Object") return MinDist_1;
  if (name == "Mens_2" || name == "Cars_2") return MinDist_2;
  if (name == "Cars_3") return MinDist_3;
  return previous;
}

void B::onStart() {
  objTarget = engine::ObjectHandle(scene().find("Drone"));
  startSequence(checkEverySecond());
}

engine::Sequence B::checkEverySecond() {
  for (;;) {
    check();
    co_await engine::wait(1.0);
  }
}

void B::check() {
  // The player's drone may be made after the scene starts (a race makes it once a track is
  // chosen): until it exists every check looks for it again, and the children stay as they are.
  if (!objTarget) objTarget = engine::ObjectHandle(scene().find("Drone"));
  const engine::GameObject* drone = objTarget.get();
  if (!drone) return;
  const glm::vec3 at = drone->transform().position();
  MinDist = 0;
  for (engine::GameObject* child : gameObject().children()) {
    MinDist = limitFor(child->name(), MinDist);
    child->setActive(glm::distance(child->transform().position(), at) <= float(MinDist));
  }
}

}  // namespace world

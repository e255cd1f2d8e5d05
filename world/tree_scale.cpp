#include "world/tree_scale.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace world {

void tree_scale::onStart() {
  engine::Random& random = scene().random();
  const float s = random.range(0.6f, 1.0f);
  transform().setLocalScale(glm::vec3(s));
  glm::quat q = transform().localRotation();
  q.y = random.range(0.0f, 1.0f);
  transform().setLocalRotation(glm::normalize(q));
}

}  // namespace world

#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

/// The enabled behaviours of type T on the scene's active objects in drawing order: roots in
/// creation order, each object before its children, an object's behaviours in the order added.
template <class T>
std::vector<T*> activeInDrawOrder(const Scene& scene) {
  std::vector<T*> out;
  std::vector<const GameObject*> stack;
  const auto& roots = scene.roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    const GameObject* object = stack.back();
    stack.pop_back();
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components())
      if (auto* t = dynamic_cast<T*>(component.get()); t && t->enabled()) out.push_back(t);
    const auto& children = object->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

}  // namespace engine

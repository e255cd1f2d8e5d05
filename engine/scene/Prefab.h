#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"

namespace engine {

/// A setting that names a prefab: the template object that Scene::instantiate copies.
struct Prefab {
  ObjectHandle root;
  /// The prefab file it was read from (relative to the content folder), written back as it was.
  std::string file;
  /// The template object, or nullptr when no prefab is set.
  const GameObject* get() const { return root.get(); }
  explicit operator bool() const { return get() != nullptr; }
};

}  // namespace engine

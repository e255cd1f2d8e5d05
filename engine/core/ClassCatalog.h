#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/ObjectHandle.h"

namespace engine {

class Behaviour;
struct ClassInfo;

/// Pairs of (original, copy) objects made by one Scene::instantiate; the original's handle
/// names its scene too, so references into other scenes are never mistaken for copied objects.
using CopyMap = std::vector<std::pair<ObjectHandle, ObjectHandle>>;

/// What the scene asks of the behaviour registry, which lives above the core.
class ClassCatalog {
public:
  virtual ~ClassCatalog() = default;
  /// The registered class for a C++ type, or nullptr.
  virtual const ClassInfo* classOf(std::type_index type) const = 0;
  /// Points the object references held in a copied behaviour's settings at the copies of the
  /// objects they referred to, where those were copied too.
  virtual void remapReferences(Behaviour& copy, const CopyMap& copies) const = 0;
};

}  // namespace engine

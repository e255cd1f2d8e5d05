#pragma once

#include <typeindex>

#include "engine/core/CopyMap.h"

namespace engine {

class Behaviour;
struct ClassInfo;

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
